#pragma once
// The keyboard's key tables holding every key and Fn key of a profile block, as the keyboard page
// fills them from its layout; the round-trip tests and the access benchmark start from them.
#include "core/access/KeyboardProfileBlock.h"
#include "core/data/DeviceSettings.h"

inline void FillFullKeyTables832() {
    for (KeyTable* table : {&KeyMap1, &KeyMap2}) {
        table->clear();
        for (std::size_t k = 0; k < kBlockKeys; ++k) (*table)[KeyRecordName(k)] = {};
    }
    for (KeyTable* table : {&FnKeyMap1, &FnKeyMap2}) {
        table->clear();
        for (std::size_t i = 0; i < kBlockFnKeys; ++i) (*table)[FnRecordName(i)] = {};
    }
}
