#pragma once
// The stored macro and the keyboard key record, and the containers that hold macros.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "toolkit/resources/UiString.h"

struct MacroEntry {
    UiString name;
    std::vector<std::uint8_t> bytes;  // the chip's device macro format
    std::int32_t deviceIndex = -1;    // 421x slot, 58K address; -1 when on no device
};

// Lists, folders and device maps share entries: a change made through one holder is seen by all.
using MacroEntryPtr = std::shared_ptr<MacroEntry>;
using MacroList = std::vector<MacroEntryPtr>;
// Folder file name ("<folder>.hex") -> the folder's macros; lists are held by value, so a
// lookup never yields a missing list.
using MacroFolderMap = std::map<UiString, MacroList>;

enum class KeyKind : std::int32_t { SingleKey = 0, Macro = 1, Multimedia = 2, Combination = 4 };

struct KeyRecord {
    std::uint32_t defaultCode = 0;
    std::uint32_t currentValue = 0;
    KeyKind kind = KeyKind::SingleKey;
    MacroEntryPtr macro;  // set only while kind is Macro
    UiString currentName;
    UiString defaultName;
};
