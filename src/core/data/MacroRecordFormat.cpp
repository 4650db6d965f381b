#include "core/data/MacroRecordFormat.h"

#include <algorithm>

#include "core/data/MacroBytes.h"

namespace {

MacroEntryPtr DecodeRecord(std::span<const std::uint8_t> record, const MacroRecordLayout& layout, MacroTrim trim) {
    auto entry = std::make_shared<MacroEntry>();
    entry->name = DecodeRecordName(record.first(layout.nameSize));
    const auto data = record.subspan(layout.nameSize, layout.dataSize);
    entry->bytes.assign(data.begin(), data.end());
    ApplyTrim(*entry, trim);
    return entry;
}

}  // namespace

void ApplyTrim(MacroEntry& entry, MacroTrim trim) {
    if (trim == MacroTrim::Trim58K) TrimMacro58K(entry);
    if (trim == MacroTrim::Trim421x) TrimMacro421x(entry);
}

UiString DecodeRecordName(std::span<const std::uint8_t> nameField) {
    UiString name;
    for (std::size_t i = 0; i + 1 < nameField.size(); i += 2) {
        const auto unit = static_cast<wchar_t>((nameField[i] << 8) | nameField[i + 1]);
        if (unit == 0) break;
        name.push_back(unit);
    }
    return name;
}

std::vector<std::uint8_t> EncodeMacroRecord(const MacroEntry& entry, const MacroRecordLayout& layout) {
    std::vector<std::uint8_t> record(layout.RecordSize(), 0);
    const std::size_t units = std::min(entry.name.size(), layout.nameSize / 2);
    for (std::size_t i = 0; i < units; ++i) {
        const auto unit = static_cast<std::uint16_t>(entry.name[i]);
        record[2 * i] = static_cast<std::uint8_t>(unit >> 8);
        record[2 * i + 1] = static_cast<std::uint8_t>(unit & 0xFF);
    }
    const std::size_t dataBytes = std::min(entry.bytes.size(), layout.dataSize);
    std::copy_n(entry.bytes.begin(), dataBytes, record.begin() + layout.nameSize);
    return record;
}

std::vector<std::uint8_t> EncodeMacroRecords(const MacroList& list, const MacroRecordLayout& layout) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(list.size() * layout.RecordSize());
    for (const auto& entry : list) {
        if (!entry) continue;
        const auto record = EncodeMacroRecord(*entry, layout);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

MacroList DecodeMacroRecords(std::span<const std::uint8_t> bytes, const MacroRecordLayout& layout, MacroTrim trim) {
    MacroList list;
    const std::size_t size = layout.RecordSize();
    for (std::size_t offset = 0; size > 0 && bytes.size() - offset >= size; offset += size) {
        auto entry = DecodeRecord(bytes.subspan(offset, size), layout, trim);
        if (!entry->name.empty()) list.push_back(std::move(entry));
    }
    return list;
}

MacroEntryPtr DecodeFirstMacroRecord(std::span<const std::uint8_t> bytes, const MacroRecordLayout& layout,
                                     MacroTrim trim) {
    if (layout.RecordSize() == 0 || bytes.size() < layout.RecordSize()) return nullptr;
    auto entry = DecodeRecord(bytes.first(layout.RecordSize()), layout, trim);
    if (entry->name.empty()) entry->name = L" ";
    return entry;
}
