#include "toolkit/core/UiDim.h"

#include "toolkit/core/CPaintManagerUI.h"

int UiCurrentDpiPercent() { return CPaintManagerUI::FetchDpiPercent(); }

int UiDim::Px() const {
    const int now = UiCurrentDpiPercent();
    return now == dpi ? value : MulDiv(value, now, dpi);
}

RECT UiDimRect::Px() const {
    const int now = UiCurrentDpiPercent();
    if (now == dpi) return value;
    return {MulDiv(value.left, now, dpi), MulDiv(value.top, now, dpi), MulDiv(value.right, now, dpi),
            MulDiv(value.bottom, now, dpi)};
}

int UiScale(int units) { return UiDim::FromLayout(units).Px(); }

RECT UiScaleRect(const RECT& units) { return UiDimRect::FromLayout(units).Px(); }
