#pragma once
// The controls tests' window and skin: the shared layout window recording the notices of clicks,
// selections and value changes.
#include <string>
#include <vector>

#include "LayoutWindow.h"
#include "toolkit/controls/CButtonUI.h"
#include "toolkit/controls/CGifAnimUI.h"
#include "toolkit/controls/CLabelUI.h"
#include "toolkit/controls/COptionUI.h"
#include "toolkit/controls/CProgressUI.h"
#include "toolkit/core/CContainerUI.h"
#include "toolkit/core/UiLayoutBuilder.h"
#include "toolkit/resources/UiPng.h"

// A scratch skin with the images the layouts name; layouts are 420 x 320 unless they say otherwise.
class TestSkin : public ScratchSkin {
public:
    TestSkin();

    // Colours of the solid button images "normal.png", "hot.png", "pushed.png", "disabled.png", "selected.png".
    static constexpr DWORD kNormal = 0xC03030, kHot = 0x30C030, kPushed = 0x3030C0, kDisabled = 0x808080,
                           kSelected = 0xE0E020;
};

class ControlsWindow : public LayoutWindow {
public:
    using LayoutWindow::LayoutWindow;

    // TakeNotices: the click, selectchanged, valuechanging and valuechanged notifications, each as
    // "type sender state" (state: an option's selected flag, a slider's value, at delivery).
    POINT Centre(CControlUI* control) { return UiTest::ClientCenter(control); }

protected:
    void ReceiveNotification(UiNotification& notification) override;
};
