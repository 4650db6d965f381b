#pragma once
// Text masks made ahead on a helper thread for a drawing to come (a window's first): that drawing blends each
// one instead of rasterising its text on the UI thread. A mask is made as UiDrawText makes a plain text's
// layer (white on black, the text's rectangle in size) and is taken once; UiDropTextAhead drops the rest.
#include <memory>
#include <vector>

#include <windows.h>

#include "toolkit/resources/UiString.h"
#include "toolkit/resources/UiTextLayer.h"

// One plain text drawn into a layer the size of its rectangle.
struct UiTextDraw {
    UiString text;
    HFONT font = nullptr;
    int width = 0, height = 0;
    UINT format = 0;
};

// Texts larger than this (in pixels) are not made ahead: drawn when painted.
inline constexpr int kUiTextAheadMaxPixels = 64 * 1024;

// Starts making the masks of `draws` on a helper thread, in their order; the fonts must outlive the drawing.
void UiMakeTextAhead(std::vector<UiTextDraw> draws);

// The mask of this draw when one was made ahead and not taken yet; null otherwise (one still being made is
// not waited for: the caller draws the text itself).
std::unique_ptr<UiTextMask> UiTakeTextAhead(const UiString& text, HFONT font, int width, int height, UINT format);

// Drops every mask not taken (a mask still being made is dropped when it is done).
void UiDropTextAhead();
