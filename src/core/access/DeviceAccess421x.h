#pragma once
// Device read and write wrappers of the 421x chips (4217, 4219, 4230): each moves one group of
// settings between the chip's device-data record and its library, in a fixed order of calls, and
// reports whether every call it made succeeded. The caller has opened the device first.
//
//   if (DeviceAccess_4217.ReadCpiTable()) ... DpiLevels_4217 ...
//
// Profiles and buttons go to the library 1-based, DPI levels 0-based. A read takes a library
// output into the record only where the library reported success; an index outside the record
// makes a wrapper fail without a call. Every value a read takes from the device is kept inside the
// range of its device field (levels 1 to 7, key mode within the tables, report rate 0 to 3, fire
// count in the 4-bit field of a fire-key button, bytes 0 to 255).
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/data/DeviceSettings.h"
#include "core/device/Exports421x.h"

// What tells one 421x chip's wrappers from another's.
struct Access421xChip {
    DeviceSettings421x& record;
    const ChipExports421x& (*exports)();
    std::size_t macroNameBytes;  // name bytes taken from a device macro list entry: 18, the 4230 16
    std::size_t macroMaxBytes;   // longest macro the chip takes and what a read keeps: 224, the 4230 488
};

// One record of the device's macro list as read back.
struct DeviceMacro421x {
    int slot = 0;
    std::array<std::uint8_t, 32> name{};  // 16 bytes written by the library, the rest zero
    std::vector<std::uint8_t> data;       // at most the chip's longest macro
};

class DeviceAccess421x {
public:
    // A device macro list longer than this is a faulty device: the read stops there.
    static constexpr std::size_t kMaxDeviceMacros = 256;
    // Every buffer handed to a library read is at least the device's whole memory, so no record
    // the device holds (an imported image, a damaged one) can reach past it.
    static constexpr std::size_t kImageBytes = 2048;

    explicit constexpr DeviceAccess421x(const Access421xChip& chip) : chip_(chip) {}
    DeviceAccess421x(const DeviceAccess421x&) = delete;
    DeviceAccess421x& operator=(const DeviceAccess421x&) = delete;

    DeviceSettings421x& Record() const { return chip_.record; }
    std::size_t MacroMaxBytes() const { return chip_.macroMaxBytes; }
    // Held across a sequence of macro calls that must not be split by another thread's calls.
    const DeviceLibrary& Library() const { return Exports().Library(); }

    // Table `table` (0 to 2; the 4230: 0, any other value table 1) := buttons 1 to count.
    bool ReadButtonTables(int table, int count) const;
    bool WriteButton(int table, int buttonIndex) const;
    bool ReadCpiTable() const;
    // Current level and level count, then the given level (1 to 7) unless it is -1.
    bool WriteCpiTable(int level) const;
    bool ReadKeyMode() const;
    bool WriteKeyMode() const;
    bool ReadReportRate() const;
    bool WriteReportRate() const;
    bool ReadFireKeys() const;
    bool WriteFireKey(int key) const;
    // Appends the block read; the loader empties the list and asks by increasing index.
    bool ReadFireBlock(int index) const;
    bool WriteFireBlock(int index) const;
    // Always true: the list is what the device gave before its first refusal or a slot out of
    // range.
    bool ReadDeviceMacros() const;
    // The device macro at list position `position`; none when the device has none there or
    // reports a slot outside 0 to 65535. Its data is clamped to the chip's longest macro.
    std::optional<DeviceMacro421x> ReadDeviceMacro(int position) const;
    // Appends (slot -1, name, data) or deletes (slot, no name, no data) a device macro. The name
    // holds up to 8 UTF-16 units in the program's order; it is sent big-endian from a copy.
    bool WriteMacroData(int slot, std::span<const std::uint8_t> name, std::span<const std::uint8_t> data) const;
    // Renames the device macro of `slot` (its device index, not its list position): up to 8 UTF-16
    // units, sent big-endian and zero padded. False when the device has no such slot.
    bool WriteMacroName(int slot, const UiString& name) const;
    // Whether the device lets the macro at list position `position` be replaced by one of
    // `newLength` bytes (deleted there and appended again); nothing may be sent otherwise.
    bool MacroLengthChangeAllowed(int position, int newLength) const;
    // Appends the macro at the end of the device list: its name and bytes in a zero-padded data
    // field (bytes past the field are not sent). False when the library refused it.
    bool AppendMacro(const MacroEntry& macro) const;
    // The device index the library reports for list position `position`; none when it has none.
    std::optional<int> ReadMacroSlot(int position) const;
    // Each element of the device macro list takes the index reported for its position (an
    // element whose read fails keeps its own): after a delete the library renumbers its macros.
    void RenumberDeviceMacros() const;

protected:
    const ChipExports421x& Exports() const { return chip_.exports(); }
    std::vector<ButtonEntry421x>* Table(int table) const;

private:
    const Access421xChip& chip_;
};

class DeviceAccess4217 final : public DeviceAccess421x {
public:
    using DeviceAccess421x::DeviceAccess421x;
    // Always true: breath rate and mode, and on the LED-strip variant the 32 records and the power.
    bool ReadLedSettings() const;
    bool WriteLedSettings() const;
    bool WriteUartLed(int record) const;
};

class DeviceAccess4219 final : public DeviceAccess421x {
public:
    using DeviceAccess421x::DeviceAccess421x;
    bool ReadLedSettings() const;
    bool WriteLedSettings() const;
};

class DeviceAccess4230 final : public DeviceAccess421x {
public:
    using DeviceAccess421x::DeviceAccess421x;
    // `colourMode` is the page's colour-mode text; "RGB" (any case) selects the RGB flag.
    bool ReadLedSettings(const UiString& colourMode) const;
    bool WriteLedSettings(const UiString& colourMode) const;
    bool ReadComboKeys() const;
    bool WriteComboKeys() const;
};

extern const DeviceAccess4217 DeviceAccess_4217;
extern const DeviceAccess4219 DeviceAccess_4219;
extern const DeviceAccess4230 DeviceAccess_4230;
