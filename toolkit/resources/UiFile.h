#pragma once
// Whole-file reads with an upper bound on the size.
#include <cstddef>
#include <optional>
#include <string>

#include "toolkit/resources/UiString.h"

// The file's bytes; nullopt when it cannot be opened or read, or holds more than `maxBytes`.
std::optional<std::string> UiReadFileBounded(const UiString& path, size_t maxBytes);
