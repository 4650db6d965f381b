#pragma once
// The tests' window: a real layout window built from a scratch skin folder, recording every notification
// it receives as "type sender wParam lParam".
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "toolkit/UiToolkit.h"
#include "toolkit/lists/CComboUI.h"
#include "toolkit/lists/CEditUI.h"
#include "toolkit/lists/CListUI.h"
#include "toolkit/lists/CTreeViewUI.h"

// A scratch skin folder, the resource path while it lives; holds "strip.png", four 6x6 cells side by side
// coloured kStripColours.
class ListsSkin {
public:
    ListsSkin();
    const std::wstring& Path() const { return dir_.Path(); }
    // Writes `body` inside a Window element (with a default font) as the layout file `name`.
    void WriteLayout(const std::wstring& name, const std::string& body, int width = 360, int height = 300) const;

    static constexpr DWORD kStripColours[4] = {0xD02020, 0x20D020, 0x2020D0, 0xD0D020};

private:
    TestSupport::ScratchDir dir_{L"lists"};
};

class ListsWindow : public WindowImplBase {
public:
    ListsWindow(const ListsSkin& skin, std::wstring layout) : skin_(skin), layout_(std::move(layout)) {}
    ~ListsWindow() override;

    bool Open();
    template <class T> T* Get(const UiString& name) { return dynamic_cast<T*>(UiTest::Find(Handle(), name)); }

    // Notifications since the last call, "type sender wParam lParam"; hover and "setfocus" notices left out.
    std::vector<std::string> TakeNotices();
    std::function<void(UiNotification&)> onNotify;
    std::function<CControlUI*(const wchar_t*)> makeCustom;   // the layout's own tags
    UiNotification lastMenu;
    // Colour (0xRRGGBB) the window paints at a client point.
    DWORD PixelAt(POINT client);

protected:
    const wchar_t* ClassNameToRegister() const override { return L"ListsTestWindow"; }
    UiString LayoutFileName() override { return layout_; }
    UiString SkinDirectory() override { return skin_.Path(); }
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override { return makeCustom ? makeCustom(tag) : nullptr; }

private:
    const ListsSkin& skin_;
    std::wstring layout_;
    std::vector<std::string> notices_;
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

std::string Narrow(const std::wstring& text);
