#include "core/access/MacroNameBytes.h"

#include <vector>

UiString NameFromBigEndian(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> copy(bytes.begin(), bytes.end());
    SwapBytePairs(copy);
    UiString name;
    for (std::size_t i = 0; i + 1 < copy.size(); i += 2) {
        const auto unit = static_cast<wchar_t>(copy[i] | (copy[i + 1] << 8));
        if (unit == 0) break;
        name.push_back(unit);
    }
    return name;
}

void NameToBigEndian(const UiString& name, std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i < name.size() && 2 * i + 1 < bytes.size(); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(name[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(name[i] >> 8);
    }
    SwapBytePairs(bytes);
}
