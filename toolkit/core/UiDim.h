#pragma once
// Lengths that follow the process DPI: a value remembers the DPI percent it was given at, so pixels set
// from code come back unchanged and layout units scale with every later DPI change.
#include <windows.h>

int UiCurrentDpiPercent();

struct UiDim {
    int value = 0;
    int dpi = 100;

    static UiDim FromLayout(int units) { return {units, 100}; }
    static UiDim FromPixels(int pixels) { return {pixels, UiCurrentDpiPercent()}; }
    int Px() const;
};

struct UiDimRect {
    RECT value{};
    int dpi = 100;

    static UiDimRect FromLayout(const RECT& units) { return {units, 100}; }
    static UiDimRect FromPixels(const RECT& pixels) { return {pixels, UiCurrentDpiPercent()}; }
    RECT Px() const;
};

// Layout units to pixels at the current DPI.
int UiScale(int units);
RECT UiScaleRect(const RECT& units);
