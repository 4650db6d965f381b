#include "core/data/MacroBytes.h"

#include <algorithm>
#include <numeric>
#include <utility>

std::size_t MacroEventSize421x(std::uint8_t code) {
    switch (code) {
        case 0x00: return 0;
        case 0x01: case 0x02: case 0x03: case 0x81: case 0x82: case 0x83: case 0xFD: return 2;
        case 0x04: case 0xFE: return 3;
        default: return 1;
    }
}

void SwapBytePairs(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
}

void TrimMacro58K(MacroEntry& entry) {
    if (entry.bytes.size() < 2) return;
    const std::size_t length = std::size_t{entry.bytes[1]} + 2;
    if (length < entry.bytes.size()) entry.bytes.resize(length);
}

void TrimMacro421x(MacroEntry& entry) {
    auto& bytes = entry.bytes;
    std::size_t position = 0;
    while (position < bytes.size() && bytes[position] != 0x00) position += MacroEventSize421x(bytes[position]);
    if (position >= bytes.size())
        bytes.clear();
    else
        bytes.resize(position + 1);
}

std::uint8_t MacroChecksum(std::span<const std::uint8_t> bytes) {
    const auto tail = bytes.empty() ? bytes : bytes.subspan(1);
    const unsigned sum = std::accumulate(tail.begin(), tail.end(), 0u);
    return static_cast<std::uint8_t>((sum & 0xFF) ^ 0x5A);
}

bool MacroNameInList(const UiString& name, const MacroList& list) {
    return std::any_of(list.begin(), list.end(), [&](const MacroEntryPtr& e) { return e && e->name == name; });
}

void CopyMacroList(MacroList& target, const MacroList& source) {
    target.clear();
    for (const auto& entry : source) {
        if (!entry) continue;
        auto copy = std::make_shared<MacroEntry>();
        copy->name = entry->name;
        copy->deviceIndex = entry->deviceIndex;
        target.push_back(std::move(copy));
    }
}
