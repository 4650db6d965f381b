/*
 * Walks a 58K event buffer event by event, using the length that each code implies, and converts
 * the count and delay between their stored and shown forms. A later event of the same kind
 * replaces the field found earlier.
 */
#include "assign/firekey/FireBuffer58K.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kMoveY = 0xFA, kMoveX = 0xFB, kSkipPair = 0xFC, kCount = 0xFD, kDelay = 0xFE;
constexpr int kDelayStepMs = 8;

// Lengths include the code byte. A wrong length would make the parser take a value byte for a
// code.
std::size_t EventLength(std::uint8_t code) {
    switch (code) {
    case kMoveY:
    case kMoveX:
    case kSkipPair:
    case kDelay: return 2;
    case kCount: return 4;
    default: return 1;
    }
}

}  // namespace

FireFields ParseFireBuffer58K(std::span<const std::uint8_t> buffer) {
    FireFields fields;
    for (std::size_t at = 0; at < buffer.size();) {
        const std::uint8_t code = buffer[at];
        const std::size_t length = EventLength(code);
        // A cut-off event ends the parse: a 0xFD at byte 22 of 24 would need bytes up to 25.
        if (at + length > buffer.size()) break;
        const std::size_t value = at + 1;
        if (code == kMoveY) fields.y = FireField{value, static_cast<std::int8_t>(buffer[value])};
        else if (code == kCount) fields.count = FireField{value, buffer[value] + 1};
        else if (code == kDelay) fields.delay = FireField{value, buffer[value] * kDelayStepMs};
        at += length;
    }
    return fields;
}

std::uint8_t StoredFireCount58K(int count) { return static_cast<std::uint8_t>(std::clamp(count, 1, 256) - 1); }

// The division drops the remainder: 100 ms is stored as 12 and shows as 96 when read again.
std::uint8_t StoredFireDelay58K(int milliseconds) {
    return static_cast<std::uint8_t>(std::clamp(milliseconds, 0, 255 * kDelayStepMs) / kDelayStepMs);
}
