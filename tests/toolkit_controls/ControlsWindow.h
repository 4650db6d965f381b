#pragma once
// The tests' window: a real layout window built from a skin folder of the test's own, recording the
// notifications it receives and reading back the pixels it paints.
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "toolkit/controls/CButtonUI.h"
#include "toolkit/controls/CGifAnimUI.h"
#include "toolkit/controls/CLabelUI.h"
#include "toolkit/controls/COptionUI.h"
#include "toolkit/controls/CProgressUI.h"
#include "toolkit/core/CContainerUI.h"
#include "toolkit/core/UiLayoutBuilder.h"
#include "toolkit/core/UiTest.h"
#include "toolkit/core/WindowImplBase.h"
#include "toolkit/resources/UiPng.h"

// A scratch skin folder with the images the layouts name; it is the resource path while it lives.
class TestSkin {
public:
    TestSkin();
    const std::wstring& Path() const { return dir_.Path(); }
    // Writes `body` as the layout file `name` (inside a Window element of the given size).
    void WriteLayout(const std::wstring& name, const std::string& body, int width = 420, int height = 320) const;
    bool WriteFile(const std::wstring& name, const std::string& bytes) const;

    // Colours of the solid button images "normal.png", "hot.png", "pushed.png", "disabled.png", "selected.png".
    static constexpr DWORD kNormal = 0xC03030, kHot = 0x30C030, kPushed = 0x3030C0, kDisabled = 0x808080,
                           kSelected = 0xE0E020;

private:
    TestSupport::ScratchDir dir_{L"controls"};
};

// The client area as the window paints it.
struct Picture {
    int width = 0, height = 0;
    std::vector<DWORD> pixels;
    DWORD At(POINT client) const;   // 0xRRGGBB; 0xFFFFFFFF outside
};

class ControlsWindow : public WindowImplBase {
public:
    ControlsWindow(const TestSkin& skin, std::wstring layout) : skin_(skin), layout_(std::move(layout)) {}
    ~ControlsWindow() override;

    // Creates and shows the window at the top-left of the screen.
    bool Open();
    CControlUI* Find(const UiString& name);
    template <class T> T* Get(const UiString& name) { return dynamic_cast<T*>(Find(name)); }

    // The recorded click, selectchanged, valuechanging and valuechanged notifications since the last call,
    // each as "type sender state" (state: an option's selected flag, a slider's value, at delivery).
    std::vector<std::string> TakeNotices();
    Picture Render();
    // Colour (0xRRGGBB) the window paints at a client point.
    DWORD PixelAt(POINT client) { return Render().At(client); }
    POINT Centre(CControlUI* control) { return UiTest::ClientCenter(control); }

protected:
    const wchar_t* ClassNameToRegister() const override { return L"ControlsTestWindow"; }
    UiString LayoutFileName() override { return layout_; }
    UiString SkinDirectory() override { return skin_.Path(); }
    void ReceiveNotification(UiNotification& notification) override;

private:
    const TestSkin& skin_;
    std::wstring layout_;
    std::vector<std::string> notices_;
};
