#pragma once
// The lists tests' window and skin: the shared layout window recording every notification it
// receives as "type sender wParam lParam".
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../toolkit_controls/LayoutWindow.h"
#include "toolkit/UiToolkit.h"
#include "toolkit/lists/CComboUI.h"
#include "toolkit/lists/CEditUI.h"
#include "toolkit/lists/CListUI.h"
#include "toolkit/lists/CTreeViewUI.h"

// A scratch skin holding "strip.png", four 6x6 cells side by side coloured kStripColours; layouts are
// 360 x 300 unless they say otherwise, with a default font.
class ListsSkin : public ScratchSkin {
public:
    ListsSkin();

    static constexpr DWORD kStripColours[4] = {0xD02020, 0x20D020, 0x2020D0, 0xD0D020};
};

class ListsWindow : public LayoutWindow {
public:
    using LayoutWindow::LayoutWindow;

    // TakeNotices: every notification but hover, "setfocus" and "windowinit".
    std::function<void(UiNotification&)> onNotify;
    std::function<CControlUI*(const wchar_t*)> makeCustom;   // the layout's own tags
    UiNotification lastMenu;

protected:
    CControlUI* MakeCustomControl(const wchar_t* tag) override { return makeCustom ? makeCustom(tag) : nullptr; }
    void ReceiveNotification(UiNotification& notification) override;
};

// A test with a window open on a layout of its own.
class LayoutTest : public testing::Test {
protected:
    // Writes `body` as the layout and opens the window on it.
    bool OpenLayout(const std::string& body) {
        skin.WriteLayout(L"layout.xml", body);
        return window.Open();
    }

    ListsSkin skin;
    ListsWindow window{skin, L"layout.xml"};
};
