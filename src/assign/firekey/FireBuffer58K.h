#pragma once
// The fields the 58K rapid-fire panel shows of one fire block's 24-byte event buffer (58K macro
// events): the count of the last 0xFD event (stored one less), the signed Y of the last 0xFA move
// and the delay of the last 0xFE event (stored in 8 ms steps). Each keeps the position of its byte.
#include "assign/firekey/FireBuffer.h"

FireFields ParseFireBuffer58K(std::span<const std::uint8_t> buffer);

// The bytes a save stores: the shown count less one (counts below 1 count as 1, above 256 as
// 256) and the delay in 8 ms steps (below 0 as 0, above 2040 as 2040).
std::uint8_t StoredFireCount58K(int count);
std::uint8_t StoredFireDelay58K(int milliseconds);
