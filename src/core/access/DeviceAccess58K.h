#pragma once
// Device read and write wrappers of the 58K chip and of the 58K in driver mode: each moves one
// group of settings between the chip's device-data record and its library and reports whether
// every call it made succeeded. The caller has opened the device first.
//
// Profiles go to the library as 0 or 1, buttons and DPI value levels 0-based, DPI colour levels
// 1-based. Reads whose outputs the library writes straight into the record take them only where
// the library reported success. Every value a read takes from the device is kept inside the range
// of its device field (stage count 1 to 7, profile 0 or 1, bytes 0 to 255, the Y axis -128 to 127).
#include <cstddef>

#include "core/data/DeviceSettings.h"
#include "core/device/Exports58K.h"

// What tells the 58K wrappers from the driver mode's.
struct Access58KChip {
    DeviceSettings58K& record;
    const ChipExports58K& (*exports)();
    std::size_t macroReadBytes;  // data buffer of a macro read: 256, driver mode 2016
    std::size_t macroSendBytes;  // data buffer of a macro write: 224, driver mode 2016
    bool macroLengthByte;        // byte 1 of a macro is its length (58K); else all bytes are kept
    int maxCurrentCpi;           // largest current stage read: 6, driver mode its whole byte 255
    int (*stageToSend)();        // the current stage a DPI table write sends
};

class DeviceAccess58KFamily {
public:
    explicit constexpr DeviceAccess58KFamily(const Access58KChip& chip) : chip_(chip) {}
    DeviceAccess58KFamily(const DeviceAccess58KFamily&) = delete;
    DeviceAccess58KFamily& operator=(const DeviceAccess58KFamily&) = delete;

    DeviceSettings58K& Record() const { return chip_.record; }
    const ChipExports58K& Exports() const { return chip_.exports(); }

    // Table 0 for profile 0, table 1 otherwise := buttons 0 to count - 1.
    bool ReadButtonTables(int profile, int count) const;
    // Buttons 0 to count - 1 of both tables, every call made.
    bool WriteButtonTables(int count) const;
    bool ReadCpiTable() const;
    // Step, current stage and all seven levels.
    bool WriteCpiTable() const;
    bool ReadFireSettings() const;
    bool WriteFireSettings() const;
    bool ReadKeyMode() const;
    bool WriteKeyMode() const;
    // Makes sure the device macro map holds the macro at `address`, reading it when missing.
    bool FetchMacroSlot(int address) const;
    // Sends the map's macro at `address`; nothing when the map lacks it. The result is not known.
    void SendMacroSlot(int address) const;

private:
    const Access58KChip& chip_;
};

class DeviceAccess58K final : public DeviceAccess58KFamily {
public:
    using DeviceAccess58KFamily::DeviceAccess58KFamily;
    // Appends the block whatever the results; the loader empties the list and asks by index.
    bool ReadFireBlock(int index) const;
    // Colour and fire buffer; the Y axis and fire-macro bytes are not sent.
    bool WriteFireBlock(int index) const;
    bool ReadLedSettings() const;
    bool WriteLedSettings() const;
    bool ReadKeyPressTypes() const;
    bool WriteKeyPressTypes() const;
    bool WriteDevice(int length) const;
};

class DeviceAccess58KDriver final : public DeviceAccess58KFamily {
public:
    using DeviceAccess58KFamily::DeviceAccess58KFamily;
    // The four driver-mode bytes in place of the LED group.
    bool WriteLedSettings() const;
    // The driver mode has no press types: nothing is sent.
    bool WriteKeyPressTypes() const { return true; }
    bool WriteDevice() const;
};

extern const DeviceAccess58K DeviceAccess_58K;
extern const DeviceAccess58KDriver DeviceAccess_58K_Driver;
