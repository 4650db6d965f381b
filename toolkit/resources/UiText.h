#pragma once
// Text drawing with the toolkit's small markup: {x N} / <x N> gaps and {i file count index} image pieces.
#include <windows.h>

#include <string_view>

#include "toolkit/resources/UiString.h"

// Draws `text` (already resolved) in `argb` with `font`; with `markup` the tags are honoured on one line
// (aligned by DT_CENTER/DT_RIGHT, DT_VCENTER/DT_BOTTOM), without it the text goes to DrawTextW as is.
// Glyphs are blended with premultiplied alpha, so in a 32-bit DIB they stay opaque (GDI text alone clears
// alpha). A colour with alpha 0 draws no text.
void UiDrawText(HDC dc, const RECT& rect, const UiString& text, DWORD argb, HFONT font, UINT dtFormat, bool markup,
                const UiString& resourcePath, int dpiPercent);
// Size of the text as UiDrawText would draw it on one line.
SIZE UiMeasureText(HDC dc, const UiString& text, HFONT font, bool markup, const UiString& resourcePath,
                   int dpiPercent);
// The text with every opening bracket doubled, so markup draws it as it stands: "{{" and "<<" are
// one literal bracket. For any part of a marked-up line that is not the program's own fixed text.
UiString UiEscapeMarkup(std::wstring_view text);
// The same, appended to `out`.
void UiAppendEscapedMarkup(UiString& out, std::wstring_view text);
