#pragma once
// Macro names as the libraries carry them: UTF-16 big-endian in fixed-size, zero-padded buffers.
#include <cstdint>
#include <span>

#include "core/data/MacroBytes.h"

// The text of a big-endian name buffer up to its first NUL (at most bytes / 2 units). The
// buffer itself is left as it is.
UiString NameFromBigEndian(std::span<const std::uint8_t> bytes);
// Writes up to bytes / 2 units of `name` big-endian into the zeroed buffer `bytes`.
void NameToBigEndian(const UiString& name, std::span<std::uint8_t> bytes);
