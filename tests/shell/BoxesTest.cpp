// The message box's results and the progress box's self-closing, with screenshots of both.
#include "ShellHarness.h"
#include "SkinBuilder.h"

#include "core/shell/ReadProgress.h"
#include "core/shell/ShellMessages.h"
#include "core/shell/WarrningMessage.h"

#include <gtest/gtest.h>

using namespace ShellHarness;

namespace {

// Shows a box over `owner`; `answer` runs on its window once shown. Returns ShowMessageBox's result.
bool ShowAndAnswer(CWindowWnd* owner, const UiString& text, std::function<void(HWND)> answer) {
    // The answer is registered before the box is created, because ShowMessageBox returns only when
    // the box has been answered. Registered afterwards, it would come too late to press anything.
    UiTest::OnWindowShown(L"MessageBox", std::move(answer));
    return (new WarrningMessage(owner, text))->ShowMessageBox();
}

// The returned function keeps the pointer, not a copy of the text, so `name` must outlive the box.
// The callers pass string literals, which do.
std::function<void(HWND)> ClickOn(const wchar_t* name) {
    return [name](HWND box) { UiTest::Click(UiTest::Find(box, name)); };
}

TEST(MessageBoxes, ClosesWithOneOnlyForOk) {
    SimResetAll();
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    CWindowWnd* owner = &running.Frame();
    const UiString text = UiResourceStore::LanguageTextById(L"*081");

    std::wstring shown;
    RECT boxRect{};
    // The lambda runs while ShowAndAnswer is still waiting, so it can fill `shown` and `boxRect`
    // by reference. Both are compared after the box has been answered.
    EXPECT_TRUE(ShowAndAnswer(owner, text, [&](HWND box) {
        shown = UiTest::Find(box, L"label_display")->FetchText();
        GetWindowRect(box, &boxRect);
        EXPECT_FALSE(IsWindowEnabled(running.Window())) << "the owner is disabled while the box is open";
        UiTest::PumpPending(100);
        UiTest::SaveScreenshot(box, TestSupport::ScreensDir() + L"message_box.png");
        UiTest::Click(UiTest::Find(box, L"btn_ok"));
    }));
    EXPECT_EQ(shown, text);
    RECT ownerRect{};
    GetWindowRect(running.Window(), &ownerRect);
    // Halving an odd sum drops half a pixel, so two windows with the same centre may differ by one
    // here.
    EXPECT_NEAR((boxRect.left + boxRect.right) / 2, (ownerRect.left + ownerRect.right) / 2, 1) << "centred on the owner";
    EXPECT_TRUE(IsWindowEnabled(running.Window()));

    // The three other ways out must all give false. The system command is posted rather than sent,
    // so the box handles it from its message queue after the callback has returned.
    EXPECT_FALSE(ShowAndAnswer(owner, text, ClickOn(L"btn_cancel")));
    EXPECT_FALSE(ShowAndAnswer(owner, text, ClickOn(L"btn_colse")));
    EXPECT_FALSE(ShowAndAnswer(owner, text, [](HWND box) { PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0); }));
}

TEST(MessageBoxes, ButtonNamesCompareWithoutCaseAndTheLabelMayBeMissing) {
    SkinBuilder skin;
    skin.Layout(L"MessageBox.xml", R"(<?xml version="1.0" encoding="utf-8"?><Window size="300,120">
      <HorizontalLayout><Button name="BTN_OK" text="ok"/><Button name="Btn_Cancel" text="no"/></HorizontalLayout></Window>)");
    // The resource path is shared by the whole program, so it is kept here and put back at the
    // end. Without that, later tests would load this small skin. The checks in between are
    // EXPECTs, so a failed one still reaches the restore.
    const UiString programSkin = CPaintManagerUI::FetchResourcePath();
    CPaintManagerUI::PutResourcePath(skin.Path());
    EXPECT_TRUE(ShowAndAnswer(nullptr, L"unused", ClickOn(L"BTN_OK")));
    EXPECT_FALSE(ShowAndAnswer(nullptr, L"unused", ClickOn(L"Btn_Cancel")));
    CPaintManagerUI::PutResourcePath(programSkin);
}

TEST(ProgressBox, IsShownWhileTheReadWorkerRunsAndClosesOnce) {
    SimResetAll();
    // Slow device calls keep the read worker busy long enough for the box to be found and
    // examined.
    SimSetLatency(120);
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (box = FindWindowW(L"ReadProgress", nullptr)) != nullptr; }, 3000));
    RECT rect{};
    GetWindowRect(box, &rect);
    EXPECT_EQ(rect.right - rect.left, 544);
    EXPECT_EQ(rect.bottom - rect.top, 394);
    EXPECT_TRUE(GetWindowLongW(box, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_EQ(GetWindow(box, GW_OWNER), running.Window());
    UiTest::PumpPending(100);
    // Both bits are compared with the full mask; testing the masked value for non-zero would pass
    // with only one of them set.
    EXPECT_EQ(GetWindowLongW(box, GWL_STYLE) & (WS_POPUP | WS_VISIBLE), WS_POPUP | WS_VISIBLE);
    EXPECT_FALSE(IsWindowEnabled(running.Window())) << "the window under the box takes no input";
    EXPECT_TRUE(UiTest::SaveScreenshot(box, TestSupport::ScreensDir() + L"progress_box.png"));
    // A second end message reaching the closing box does no harm.
    PostMessageW(box, MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
    PostMessageW(box, MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
    // With the delay gone, the rest of the read finishes quickly and the waits below stay within
    // their limits.
    SimSetLatency(0);
    ASSERT_TRUE(running.WaitIdle());
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 3000));
    EXPECT_EQ(running.Frame().ProgressBox(), nullptr);
}

}  // namespace
