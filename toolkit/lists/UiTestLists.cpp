// Test hooks for the entry and the drop-down list.
#include "toolkit/core/UiTest.h"
#include "toolkit/lists/CComboUI.h"
#include "toolkit/lists/CEditUI.h"

namespace UiTest {

// Without a native edit window the entry is clicked first, then asked again for the window. Each
// character goes out as its own WM_CHAR, synchronously.
bool TypeText(CEditUI* edit, const UiString& text) {
    if (!edit) return false;
    if (!edit->NativeEditWindow() && !Click(edit)) return false;
    HWND native = edit->NativeEditWindow();
    if (!native) return false;
    for (wchar_t c : text) SendMessageW(native, WM_CHAR, c, 1);
    return true;
}

// Clicks the combo only when its list is not open yet, since a second click could act on the open
// list. The position is asked for after that, because it needs the drop window.
bool ClickComboItem(CComboUI* combo, int index) {
    if (!combo) return false;
    if (!combo->DropWindow() && !Click(combo)) return false;
    HWND drop = combo->DropWindow();
    POINT pt{};
    if (!drop || !combo->DropPointOfItem(index, pt)) return false;
    const LPARAM at = MAKELPARAM(pt.x, pt.y);
    SendMessageW(drop, WM_MOUSEMOVE, 0, at);
    SendMessageW(drop, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(drop, WM_LBUTTONUP, 0, at);
    return true;
}

}  // namespace UiTest
