#pragma once
// 32-bit top-down DIB sections, the pixel format of every bitmap the toolkit draws into or from.
#include <windows.h>

// A width x height DIB section with zeroed BGRA pixels at *bits; none (and a trace) on failure.
HBITMAP UiCreateDib32(int width, int height, void** bits);
