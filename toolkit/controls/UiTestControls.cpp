// The slider hook of the test hooks: a real press, moves and release from the thumb to a value.
#include <algorithm>

#include "toolkit/controls/CProgressUI.h"
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiTest.h"

namespace UiTest {

bool DragSlider(CSliderUI* slider, int value) {
    if (!slider || !slider->FetchManager() || !slider->FetchShown() || !slider->FetchEffectivelyEnabled()) {
        return false;
    }
    HWND window = slider->FetchManager()->PaintWindow();
    if (!window) return false;
    slider->FetchManager()->LayoutNow();
    const POINT from = slider->ThumbCentreFor(slider->FetchValue());
    const POINT to = slider->ThumbCentreFor(value);
    SendMouse(window, WM_MOUSEMOVE, from);
    SendMouse(window, WM_LBUTTONDOWN, from, MK_LBUTTON);
    // A few steps on the way, as a hand would move it.
    constexpr int kSteps = 4;
    for (int i = 1; i <= kSteps; ++i) {
        const POINT at{from.x + MulDiv(to.x - from.x, i, kSteps), from.y + MulDiv(to.y - from.y, i, kSteps)};
        SendMouse(window, WM_MOUSEMOVE, at, MK_LBUTTON);
    }
    SendMouse(window, WM_LBUTTONUP, to);
    const int wanted = std::clamp(value, slider->FetchMinValue(),
                                  std::max(slider->FetchMinValue(), slider->FetchMaxValue()));
    return slider->FetchValue() == wanted;
}

}  // namespace UiTest
