#pragma once
// The colour picker's two colour models: red, green, blue bytes and hue (degrees), saturation and
// lightness (0 to 1) as single-precision floats.
#include <windows.h>

// `colorref` in COLORREF order (red in the low byte); the top byte is ignored.
void RgbToHsl(DWORD colorref, float& hue, float& saturation, float& lightness);
// Replaces the low three bytes of `colour` by red, green, blue (0xAARRGGBB); the top byte stays.
void HslToRgb(DWORD& colour, float hue, float saturation, float lightness);
