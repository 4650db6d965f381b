#pragma once
// PNG writing for screenshots.
#include <cstdint>
#include <string>

// Writes top-down BGRA pixels as an RGBA PNG with alpha forced to 255.
bool UiWritePng(const std::wstring& path, const uint32_t* bgra, int width, int height);
