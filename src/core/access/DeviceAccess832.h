#pragma once
// Device read and write wrappers of the 832 keyboard: the two profile blocks with every key
// assignment, the LED record of each profile and the macro slots. The caller has opened the
// keyboard first.
#include "core/access/KeyboardProfileBlock.h"

class DeviceAccess832 {
public:
    // Profile 0 or 1; a failed read changes nothing.
    bool ReadKeyboardProfile(int profile) const;
    // Decodes into the key tables of the profile (0: KeyMap1/FnKeyMap1, else KeyMap2/FnKeyMap2)
    // and keeps the block's combination bytes for the next write of that profile.
    void DecodeKeyboardProfile(int profile, const KeyboardProfileBlock& block) const;
    bool WriteKeyboardProfile(int profile) const;
    bool ReadLedData(int profile) const;
    // Always true: the keyboard's answer is not examined.
    bool WriteLedData(int profile) const;
    // DeviceMacroList_832 element i into slot i (slots 0 to 5); only -1 counts as a failure.
    bool WriteKeyboardMacros() const;
};

extern const DeviceAccess832 DeviceAccess_832;
