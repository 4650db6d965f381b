#pragma once
// Element types of the device-data records.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// A button's assignment as the device stores it: type byte, then value bytes.
using ButtonCode421x = std::array<std::uint8_t, 4>;
using ButtonCode58K = std::array<std::uint8_t, 3>;

template <typename Code>
struct ButtonEntryOf {
    Code code{};
    std::int32_t index = 0;  // 0-based button index
};
using ButtonEntry421x = ButtonEntryOf<ButtonCode421x>;
using ButtonEntry58K = ButtonEntryOf<ButtonCode58K>;

struct DpiLevel {
    int red = 0, green = 0, blue = 0;
    int dpi = 0;  // as the device stores it
};
inline constexpr std::size_t kDpiLevels = 7;

struct FireKeySetting {
    int fireCount = 0;
    int fireTime = 0;
    std::uint8_t continueFlag = 0;  // page state only
};

// 421x fire block; 4217 and 4230 use the first 24 data bytes, 4219 all 32.
struct FireBlock {
    std::uint8_t byte0 = 0, byte1 = 0;
    std::array<int, 3> values{};
    std::array<std::uint8_t, 32> data{};
};

struct FireBlock_58K {
    int yAxis = 0;
    std::array<int, 3> colour{};  // in the order Device_Get_Fire_RGB_58K gives them
    std::array<std::uint8_t, 24> fireBuffer{};
    std::array<std::uint8_t, 3> fireMacro{};
};

struct LedRecord {
    int present = 1;
    std::array<std::uint8_t, 3> data{};
};

struct KeyboardLedData {
    std::uint8_t type = 0, speed = 0, brightness = 0, sync = 0;
};

// The 32 combination bytes of a keyboard profile block.
using KeyboardComboBytes = std::array<std::uint8_t, 32>;

// An index that came from a device, a file or a layout, checked against what it indexes.
inline std::optional<std::size_t> CheckedIndex(long long index, std::size_t size) {
    if (index < 0 || static_cast<unsigned long long>(index) >= size) return std::nullopt;
    return static_cast<std::size_t>(index);
}
template <typename Container>
auto* ElementAt(Container& container, long long index) {
    const auto checked = CheckedIndex(index, std::size(container));
    return checked ? &container[*checked] : nullptr;
}
