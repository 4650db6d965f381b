#include "assign/firekey/FireBuffer.h"

namespace {

constexpr std::uint8_t kMove = 0x04;
constexpr std::uint8_t kCount = 0xFD;
constexpr std::uint8_t kDelay = 0xFE;

}  // namespace

FireFields ParseFireBuffer(std::span<const std::uint8_t> buffer) {
    FireFields fields;
    bool moveSeen = false;
    const std::size_t size = buffer.size();
    std::size_t p = 0;
    while (p < size) {
        const std::uint8_t code = buffer[p];
        // An event is read only when all its bytes lie inside the buffer.
        if (code == kMove && p + 2 < size) {
            fields.x = FireField{p + 1, static_cast<std::int8_t>(buffer[p + 1])};
            fields.y = FireField{p + 2, static_cast<std::int8_t>(buffer[p + 2])};
            moveSeen = true;
            p += 3;
        } else if (code == kCount && p + 1 < size) {
            fields.count = FireField{p + 1, buffer[p + 1]};
            p += 2;
        } else if (code == kDelay && p + 2 < size) {
            // Only a delay after a move is the shoot time.
            if (moveSeen) {
                fields.delay = FireField{p + 1, buffer[p + 1] * 256 + buffer[p + 2]};
                moveSeen = false;
            }
            p += 3;
        } else {
            p += 1;
        }
    }
    return fields;
}
