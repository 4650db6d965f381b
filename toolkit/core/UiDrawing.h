#pragma once
// Small GDI painting helpers shared by the controls.
#include <windows.h>

// Fills with an ARGB colour (alpha 0: nothing; below 255: blended).
void UiFillRect(HDC dc, const RECT& rc, DWORD argb);
// Two- or three-stop gradient; `horizontal` runs left to right, else top to bottom.
void UiFillGradient(HDC dc, const RECT& rc, const DWORD* colours, int count, bool horizontal);
// A frame of `width` pixels inside the rectangle.
void UiFrameRect(HDC dc, const RECT& rc, DWORD argb, int width);
// A vertical scroll bar (track and thumb) for `pos` of `range` with `page` visible.
void UiPaintVScrollBar(HDC dc, const RECT& bar, int pos, int range, int page);
// The thumb rectangle UiPaintVScrollBar draws.
RECT UiVScrollThumbRect(const RECT& bar, int pos, int range, int page);
