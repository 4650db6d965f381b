// The main window over the program's skin and over small layouts that lack parts of it.
#include "ShellHarness.h"
#include "SkinBuilder.h"

#include "core/input/RawInputDispatcher.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/LanguageState.h"
#include "core/shell/ScreenScaling.h"

#include <gtest/gtest.h>

using namespace ShellHarness;

namespace {

// Names longer than 63 characters would be cut to fit the buffer, which keeps room for the
// terminator.
std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

TEST(HiddenControls, ReadNumbersAndFlagsAsTheCLibraryDoes) {
    struct NumberCase { const wchar_t* text; int value; };
    // Leading blanks and a sign are accepted, and reading stops at the first character that is not
    // a decimal digit. So "1000ms" gives 1000, "0x10" gives 0 because it stops at the x, and text
    // without leading digits gives 0.
    for (const NumberCase c : {NumberCase{L"1234", 1234}, {L"  42", 42}, {L"-7", -7}, {L"+5", 5}, {L"0x10", 0},
                               {L"1000ms", 1000}, {L"", 0}, {L"ms", 0}}) {
        EXPECT_EQ(DecimalTextValue(c.text), c.value) << std::wstring(c.text).size();
    }
    struct FlagCase { const wchar_t* text; int value; };
    // Only the exact text "TRUE" counts. Unlike the numbers, a flag gets no allowance for a
    // leading blank, and another letter case or "1" gives 0.
    for (const FlagCase c : {FlagCase{L"TRUE", 1}, {L"True", 0}, {L"true", 0}, {L" TRUE", 0}, {L"1", 0}, {L"", 0}}) {
        EXPECT_EQ(TrueFlagValue(c.text), c.value);
    }
}

TEST(Scaling, OnlyScreensWiderThan2560AreScaled) {
    struct Case { int width; int percent; };
    // The step is at the boundary: 2560 stays at 100 percent, 2561 goes straight to 150, and 3840
    // gets no more than that.
    for (const Case c : {Case{1920, 100}, {2560, 100}, {2561, 150}, {3840, 150}}) {
        EXPECT_EQ(ScalePercentForScreenWidth(c.width), c.percent) << c.width;
    }
}

TEST(MainWindow, StartsWithItsLayoutPagesAndFirstLanguage) {
    SimResetAll();
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    MainFrame& frame = running.Frame();
    EXPECT_EQ(ClassOf(running.Window()), L"Tarnvale");
    EXPECT_EQ(FindWindowW(L"TARNVALE", nullptr), running.Window()) << "found in another letter case";
    EXPECT_EQ(TitleOf(running.Window()), UiResourceStore::LanguageTextById(L"*088"));
    // An id missing from the table is returned as itself, so the comparison above would also hold
    // with no language loaded. This line rules that out.
    EXPECT_NE(TitleOf(running.Window()), L"*088");
    EXPECT_EQ(CurrentLanguageName, L"English");
    EXPECT_EQ(CachedText015, L"Ctrl");
    EXPECT_EQ(CPaintManagerUI::FetchDpiPercent(), 100) << "a 1920 pixel screen is not scaled";
    EXPECT_TRUE(IsWindowVisible(running.Window()));
    EXPECT_TRUE(RawInputDispatcher::IsAttached(running.Window())) << "the window owns its raw-input dispatcher";
    {
        // Fed by the window's own procedure: a key's raw record reaches a receiver.
        struct Releases final : RawInputReceiver {
            void OnRawInput(const RAWINPUT& input) override {
                // Only key releases are counted, so the press sent before it does not add to the
                // total.
                if (input.header.dwType == RIM_TYPEKEYBOARD && (input.data.keyboard.Flags & RI_KEY_BREAK)) ++count;
            }
            int count = 0;
        } releases;
        RawInputDispatcher::Of(running.Window()).AddReceiver(&releases);
        ASSERT_TRUE(RawInputDispatcher::RegisterRawKeyboard(running.Window()));
        // Both entries describe the same key; the flag set on the second one makes it the release.
        // One press and one release must therefore give a count of 1.
        INPUT keys[2] = {};
        for (INPUT& key : keys) {
            key.type = INPUT_KEYBOARD;
            key.ki.wVk = 'A';
            key.ki.wScan = 0x1E;
        }
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        ASSERT_EQ(2u, SendInput(2, keys, sizeof(INPUT)));
        // Raw input arrives through the window's message queue, so messages have to be pumped
        // before the receiver can see it.
        EXPECT_TRUE(PumpUntil([&] { return releases.count > 0; }));
        EXPECT_EQ(releases.count, 1) << "the key's release reached the receiver once";
        // The dispatcher was given a pointer to a local object, so the receiver is removed before
        // this block ends and destroys it.
        RawInputDispatcher::Of(running.Window()).RemoveReceiver(&releases);
    }
    for (const wchar_t* name : {L"closebtn", L"minbtn", L"device_combo", L"tab_switch", L"language_option",
                                L"language_1", L"language_2", L"language_combo", L"vid_4217", L"is_check_cpi_58K"}) {
        EXPECT_NE(UiTest::Find(running.Window(), name), nullptr) << "control missing";
    }
    auto* tabs = static_cast<CContainerUI*>(UiTest::Find(running.Window(), L"tab_switch"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->ItemCount(), 6);
    EXPECT_EQ(tabs->ItemAt(3), frame.PageControl(kPage4217));
    EXPECT_EQ(LanguageFontMap.count(UiTest::Find(running.Window(), L"language_1")->FetchFont()), 1u);
    EXPECT_EQ(DeviceIds_421x.chip4217.vendor, 0x2E7A);
    EXPECT_EQ(DeviceIds_421x.chip4217.product, 0x3E28);
    UiTest::PumpPending(200);
    EXPECT_TRUE(UiTest::SaveScreenshot(running.Window(), TestSupport::ScreensDir() + L"main_en.png"));

    // The device chooser shows the tab page of the same index.
    auto* combo = static_cast<CComboUI*>(UiTest::Find(running.Window(), L"device_combo"));
    ASSERT_TRUE(UiTest::ClickComboItem(combo, 3));
    EXPECT_EQ(static_cast<CTabLayoutUI*>(tabs->AsInterface(L"TabLayoutUI"))->FetchCurSel(), 3);

    // A double click on the caption does not maximise the window.
    SendMessageW(running.Window(), WM_NCLBUTTONDBLCLK, HTCAPTION, MAKELPARAM(200, 20));
    EXPECT_FALSE(IsZoomed(running.Window()));

    // The title-bar buttons: minimise, then close, which ends the window.
    ASSERT_TRUE(UiTest::Click(UiTest::Find(running.Window(), L"minbtn")));
    EXPECT_TRUE(IsIconic(running.Window()));
    // A minimised window shows no client area to click in, so it is restored before the close
    // button is pressed.
    ShowWindow(running.Window(), SW_RESTORE);
    // The handle is copied first so that the same value can still be tested once the window has
    // been destroyed.
    const HWND window = running.Window();
    ASSERT_TRUE(UiTest::Click(UiTest::Find(window, L"closebtn")));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(window); }));
    EXPECT_FALSE(RawInputDispatcher::IsAttached(window)) << "the dispatcher goes with its window";
}

TEST(MainWindow, EveryDevicePageDrawsTheSamePixelsDirectlyAsThroughGdi) {
    SimResetAll();
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    auto* combo = static_cast<CComboUI*>(UiTest::Find(running.Window(), L"device_combo"));
    ASSERT_NE(combo, nullptr);
    for (int page = 0; page < combo->ItemCount(); ++page) {
        SCOPED_TRACE(page);
        ASSERT_TRUE(UiTest::ClickComboItem(combo, page));
        UiTest::PumpPending(100);
        // Each page is rendered twice from the same state, first through GDI and then directly,
        // and the two images are compared pixel by pixel.
        const std::vector<uint32_t> gdi = UiTest::RenderedPixels(running.Window(), false);
        const std::vector<uint32_t> direct = UiTest::RenderedPixels(running.Window(), true);
        // Two empty images would compare as equal. The size check after it keeps the loop inside
        // both arrays.
        ASSERT_FALSE(gdi.empty());
        ASSERT_EQ(direct.size(), gdi.size());
        size_t differing = 0;
        // Each unequal pair adds 1, so a failure reports how many pixels differ rather than only
        // the first.
        for (size_t i = 0; i < gdi.size(); ++i) differing += gdi[i] != direct[i];
        EXPECT_EQ(differing, 0u);
    }
}

TEST(MainWindow, ALayoutWithoutMostControlsKeepsTheFallbacks) {
    SimResetAll();
    // These settings are globals, so they get known values first. The layout has no control for
    // the interval, which must stay at 1000, while the text " 3x" must change the default stage
    // from 2 to 3.
    PollDefaultStage_58K = 2;
    PollInterval_58K = 1000;
    PollEnabled_58K = 0;
    // Assigning an empty value brings back the structure's own defaults, which the check of the
    // 4217 vendor relies on.
    DeviceIds_421x = {};
    SkinBuilder skin;
    skin.Layout(L"main_frame.xml", R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="640,400"><VerticalLayout>
  <TabLayout name="tab_switch"><MousePage4217/><UnknownThing/></TabLayout>
  <Label name="vid_4219" text="1234" visible="false"/>
  <Label name="pid_4219" text="0x10" visible="false"/>
  <Label name="is_check_cpi_58K" text="True" visible="false"/>
  <Label name="default_cpi_58K" text=" 3x" visible="false"/>
</VerticalLayout></Window>)");
    RunningFrame running(skin.Path());
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    MainFrame& frame = running.Frame();
    EXPECT_EQ(TitleOf(running.Window()), L"Tarnvale") << "no language item: no language is applied";
    // Only the page named in the layout exists. The others stay null, so code that asks the frame
    // for a page must allow for that.
    EXPECT_EQ(frame.Page(kKeyboardPage), nullptr);
    EXPECT_EQ(frame.Page(kPage58K), nullptr);
    EXPECT_EQ(frame.Page(kPage58KDriver), nullptr);
    EXPECT_EQ(frame.Page(kPage4219), nullptr);
    EXPECT_EQ(frame.Page(kPage4230), nullptr);
    ASSERT_NE(frame.Page(kPage4217), nullptr);
    EXPECT_EQ(frame.Page(kPage4217)->Connected, 1);
    EXPECT_EQ(DeviceIds_421x.chip4219.vendor, 1234);
    // The text "0x10" is read as a decimal number and stops at the x, so the product becomes 0
    // rather than 16.
    EXPECT_EQ(DeviceIds_421x.chip4219.product, 0);
    EXPECT_EQ(DeviceIds_421x.chip4217.vendor, 0x2E7A) << "a missing control keeps the default";
    EXPECT_EQ(PollEnabled_58K, 0);
    EXPECT_EQ(PollDefaultStage_58K, 3);
    EXPECT_EQ(PollInterval_58K, 1000);
    // The vendor 1234 read from this layout would otherwise stay in the global and reach later
    // tests.
    DeviceIds_421x = {};
}

TEST(MainWindow, AMissingLayoutGivesAnEmptyWindowWithoutPages) {
    SkinBuilder skin;   // no main_frame.xml at all
    RunningFrame running(skin.Path());
    ASSERT_TRUE(running.Window());
    // Gives the window time to handle its start-up messages without pages, before its state is
    // checked.
    UiTest::PumpPending(300);
    EXPECT_EQ(running.Frame().Page(kPage4217), nullptr);
    EXPECT_EQ(TitleOf(running.Window()), L"Tarnvale");
    EXPECT_TRUE(running.Close());
}

}  // namespace
