#pragma once
// The fixed-size record of every macro file: an N-byte big-endian UTF-16 name field, then an
// M-byte data field, back to back with no header; a trailing partial record is ignored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/data/MacroEntry.h"

struct MacroRecordLayout {
    std::size_t nameSize;  // N
    std::size_t dataSize;  // M
    std::size_t RecordSize() const { return nameSize + dataSize; }
};

// How a chip's loaded macro is cut to its encoded length.
enum class MacroTrim { None, Trim58K, Trim421x };
void ApplyTrim(MacroEntry& entry, MacroTrim trim);

// The name of a record's name field, up to the first zero unit or the field's end.
UiString DecodeRecordName(std::span<const std::uint8_t> nameField);
// One record; a longer name or longer bytes are cut to their fields.
std::vector<std::uint8_t> EncodeMacroRecord(const MacroEntry& entry, const MacroRecordLayout& layout);
std::vector<std::uint8_t> EncodeMacroRecords(const MacroList& list, const MacroRecordLayout& layout);
// Every whole record with a non-empty name, in file order, as a new entry (device index -1).
MacroList DecodeMacroRecords(std::span<const std::uint8_t> bytes, const MacroRecordLayout& layout, MacroTrim trim);
// The first record, its empty name read as " "; none when the bytes hold no whole record.
MacroEntryPtr DecodeFirstMacroRecord(std::span<const std::uint8_t> bytes, const MacroRecordLayout& layout,
                                     MacroTrim trim);
