#pragma once
// Keeps the device copy of a page macro in step with the page: after the user renamed, deleted or
// changed a macro that a button plays, the device copy takes the change and the buttons follow the
// device macros that moved. A macro with device index -1 (read from a file, bound to no button) is
// left alone by every operation. The macro pages call these from their commit tail:
//
//   const DeviceMacroSync& device = DeviceMacroSync_4217;   // the chip's descriptor holds it
//   entry->bytes = format.Encode(root, settings);            // 1. encode
//   device.Replace(entry, MacroPageKind::File);              // 2. device copy (and re-binding)
//   WriteMacroStoreFile(...);                                // 3. rewrite the file
//
// 421x chips (4217, 4219, 4230): the library keeps an ordered device macro list; a delete renumbers
// the device indexes, which are read back for every position, and type-16 buttons are re-pointed by
// macro name. 58K family: the program packs the device macro area itself; a change re-packs it and
// the type-6/14 buttons follow their macro's new address.
//
// Every operation holds the chip library's lock from its first call to its last, so a worker on
// the same chip never sees the device list half changed. User-interface thread; nothing is shown.
#include "core/data/MacroEntry.h"

// The page a change comes from: the 58K family differs in what a replace re-sends first.
enum class MacroPageKind { File, Library };

class DeviceMacroSync {
public:
    virtual ~DeviceMacroSync() = default;

    // The device copy takes the entry's current name (421x: renames the device macro; 58K family:
    // re-sends the macro at its address, which keeps its place).
    virtual void Rename(const MacroEntryPtr& entry) const = 0;
    // Deletes the device copy before the page erases the entry. Only when the library accepted the
    // deletion are the buttons that played it cleared (421x: 00 00 00 00 in table 0, 00 01 01 00 in
    // the others; 58K family: 00 00 00) and the other macro buttons re-pointed; the entry's device
    // index is then -1. A refused deletion changes nothing.
    virtual void Remove(const MacroEntryPtr& entry) const = 0;
    // The device copy takes the entry's current bytes. 421x: when the library allows the new
    // length, the macro is deleted and appended again and the buttons follow it by name; when the
    // append then fails the buttons that played it are cleared, never left on a renumbered index.
    // 58K family: the area is re-packed with the entry last; when it no longer fits, it leaves the
    // area (device index -1) and its buttons are cleared and written.
    virtual void Replace(const MacroEntryPtr& entry, MacroPageKind page = MacroPageKind::File) const = 0;

protected:
    DeviceMacroSync() = default;
    DeviceMacroSync(const DeviceMacroSync&) = delete;
    DeviceMacroSync& operator=(const DeviceMacroSync&) = delete;
};

struct DeviceMacroChip421x;
struct DeviceMacroChip58K;

class DeviceMacroSync421x final : public DeviceMacroSync {
public:
    explicit constexpr DeviceMacroSync421x(const DeviceMacroChip421x& chip) : chip_(chip) {}
    void Rename(const MacroEntryPtr& entry) const override;
    void Remove(const MacroEntryPtr& entry) const override;
    void Replace(const MacroEntryPtr& entry, MacroPageKind page = MacroPageKind::File) const override;

private:
    const DeviceMacroChip421x& chip_;
};

class DeviceMacroSync58K final : public DeviceMacroSync {
public:
    explicit constexpr DeviceMacroSync58K(const DeviceMacroChip58K& chip) : chip_(chip) {}
    void Rename(const MacroEntryPtr& entry) const override;
    void Remove(const MacroEntryPtr& entry) const override;
    void Replace(const MacroEntryPtr& entry, MacroPageKind page = MacroPageKind::File) const override;

private:
    const DeviceMacroChip58K& chip_;
};

extern const DeviceMacroSync421x DeviceMacroSync_4217, DeviceMacroSync_4219, DeviceMacroSync_4230;
extern const DeviceMacroSync58K DeviceMacroSync_58K, DeviceMacroSync_58K_Driver;
