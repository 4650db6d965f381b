#pragma once
// The fields a rapid-fire panel shows of one fire block's event buffer (421x macro events): the
// count of the last 0xFD event, the X and Y of the last move (0x04) and the delay (0xFE) that
// follows a move. Each field also keeps its byte position, so a save writes it back in place.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

struct FireField {
    std::size_t position = 0;  // of the value's (first) byte in the buffer
    int value = 0;
};

struct FireFields {
    std::optional<FireField> count, x, y, delay;
};

FireFields ParseFireBuffer(std::span<const std::uint8_t> buffer);
