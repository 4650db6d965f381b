#pragma once
// Device-data records: what each chip holds, one record type per chip family and one instance
// per chip. The per-chip names the pages, editors and wrappers use are references into them.
#include <algorithm>
#include <atomic>
#include <map>

#include "core/data/DeviceRecordTypes.h"
#include "core/data/KeyTable.h"

struct DeviceSettings832 {
    KeyTable keyMap1, keyMap2;      // profile 0, 1: "KB_%02X" -> key
    KeyTable fnKeyMap1, fnKeyMap2;  // "FN_1".."FN_12"
    std::vector<std::uint16_t> comboKeyList;  // slot i = code 224 + i, at most 16
    std::vector<UiString> comboKeyTexts;      // the display text of each comboKeyList element
    MacroList deviceMacroList;                // slot i = list index i, at most 6
    std::array<KeyboardLedData, 2> ledData{};
    int currentProfile = 0;
    // Each profile's combination bytes as last read from the keyboard. A profile is encoded from
    // them, so a write-all sends the keyboard's chords back unchanged, until the key editor has
    // rebuilt comboKeyList and forgets them.
    std::array<std::optional<KeyboardComboBytes>, 2> comboBytesAsRead;
};

// 58K and 58K_Driver; the driver-mode chip uses no fire blocks, LED group or press types.
struct DeviceSettings58K {
    std::array<std::vector<ButtonEntry58K>, 2> buttonTables;
    std::vector<DpiLevel> dpiLevels;
    int cpiStep = 0;
    int currentCpi = 0;
    std::vector<FireBlock_58K> fireBlocks;
    int fireCount = 0, fireTime = 0;
    int keyMode = 0;  // current profile, 0 or 1
    // LED on/off, light control, LED mode, mode step, four special-key LED values.
    std::array<int, 8> ledGroup{};
    std::array<int, 3> keyPressTypes{};  // middle key, CPI key, gun key
    std::map<int, MacroEntryPtr> deviceMacroMap;  // device macro address -> entry
    int buttonCount = 0;  // buttons per table, set by the chip's settings page from its layout

    // The button table of the current profile, none when keyMode is out of range.
    std::vector<ButtonEntry58K>* CurrentButtonTable() { return ElementAt(buttonTables, keyMode); }
};

// 4217, 4219 and 4230; members marked with a chip are used by that chip only.
struct DeviceSettings421x {
    explicit DeviceSettings421x(int tables, std::size_t fireDataBytes)
        : buttonTableCount(tables), fireBlockDataSize(fireDataBytes) {}

    const int buttonTableCount;           // 3, the 4230 has 2
    const std::size_t fireBlockDataSize;  // 24, the 4219 has 32
    std::array<std::vector<ButtonEntry421x>, 3> buttonTables;
    std::vector<DpiLevel> dpiLevels;
    int dpiLevelCount = 0;
    int currentDpiLevel = 0;  // 1-based
    int keyMode = 0;          // also the button table being edited
    int reportRate = 0;
    std::array<FireKeySetting, 3> fireKeys{};
    std::vector<FireBlock> fireBlocks;
    std::array<int, 2> ledBreathRate{};  // 4217: speed, light flag; 4219: one value; 4230: two
    int ledBreathMode = 0;
    MacroList deviceMacroList;
    int fireMacroEnabled = 0;
    int fireMacroParameter = 0;  // parameter byte of the last fire-macro code shown (button editors)

    std::vector<LedRecord> ledRecords;            // 4217: 32 LED strip records
    std::uint8_t ledPower = 0;                    // 4217
    int uartLedVariant = 0;                       // 4217
    std::atomic<int> deviceResetPending{0};       // 4217: set by the page, cleared by a device callback
    std::array<std::uint8_t, 8> ledModes{};       // 4217
    std::array<std::uint8_t, 3> voiceControl{};   // 4217
    std::array<std::array<std::uint8_t, 4>, 2> comboKeys{};  // 4230: combination slots 2 and 4
    int randomTime = 0;                           // 4230

    // Range-checked views of the device's indexes: none when the index is out of range.
    std::vector<ButtonEntry421x>* CurrentButtonTable() {
        return keyMode >= 0 && keyMode < buttonTableCount ? &buttonTables[static_cast<std::size_t>(keyMode)] : nullptr;
    }
    DpiLevel* CurrentDpiLevel() { return ElementAt(dpiLevels, currentDpiLevel - 1LL); }
    // Levels in use that the table really holds (0 for a count out of 1..7).
    std::size_t DpiLevelsInUse() const {
        const auto count = CheckedIndex(dpiLevelCount - 1LL, kDpiLevels);
        return count ? std::min(*count + 1, dpiLevels.size()) : 0;
    }
};

extern DeviceSettings832 DeviceSettings_832;
extern DeviceSettings58K DeviceSettings_58K, DeviceSettings_58K_Driver;
extern DeviceSettings421x DeviceSettings_4217, DeviceSettings_4219, DeviceSettings_4230;

#include "core/data/DeviceRecordNames.h"
