// Recording in the keyboard macro manager: keys and mouse buttons sent with SendInput reach the
// step list through the manager's low-level hooks, in each delay mode, and are stored in the
// keyboard macro file as the keyboard's format lays them out. The hooks live only while a
// recording runs.
#include <windows.h>

#include "ManagerFixture.h"
#include "core/system/Clock.h"
#include "macro/manager/MacroManger.h"

namespace KbManager {
namespace {

class RecordingTest : public ManagerTest {
protected:
    // Starts a recording into macro 0 with the pointer taken off the record button, as a user
    // moves it away to click elsewhere; the clicks land on the bare desktop corner.
    void StartRecording() {
        ASSERT_TRUE(PickMacro(0));
        ASSERT_TRUE(Click(L"recordButton"));
        ASSERT_NE(nullptr, MacroManagerKeyboardHook);
        ASSERT_NE(nullptr, MacroManagerMouseHook);
        UiTest::SendMouse(Manager(), WM_MOUSEMOVE, {20, 300});
        SetCursorPos(1, 1);
        UiTest::PumpPending(20);
    }
    void StopRecording() {
        ASSERT_TRUE(Click(L"recordButton"));
        EXPECT_EQ(nullptr, MacroManagerKeyboardHook);
        EXPECT_EQ(nullptr, MacroManagerMouseHook);
    }
    // Waits until the step list holds `rows` rows.
    bool WaitRows(std::size_t rows) {
        return PumpUntil([&] { return Rows(L"listex1").size() >= rows; }, 5000) && Rows(L"listex1").size() == rows;
    }
};

const Bytes kTwoMacros = Concat({Record(L"First", {}), Record(L"Second", Macro({0x81, kKeyC, 0x01, kKeyC}))});

struct DelayCase {
    const char* label;
    const wchar_t* option;
    int fixedDelay;  // for the fixed mode, typed into "delay_edit"
};

TEST_F(RecordingTest, KeysAndClicksAreStoredInEachDelayMode) {
    const DelayCase cases[] = {{"none", L"delay_no", 0}, {"fixed", L"delay_setting", 25}, {"as recorded", L"delay_record", 0}};
    Open(kTwoMacros);
    for (const DelayCase& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(Click(c.option));
        if (c.fixedDelay) {
            ASSERT_TRUE(InManager(L"delay_edit")->FetchEnabled());
            ASSERT_TRUE(Type(L"delay_edit", std::to_wstring(c.fixedDelay)));
        }
        StartRecording();
        // A held key repeats its press: one press row. Between the key's press and release the
        // test waits at least 120 ms, which a recorded delay must show.
        const std::int64_t pressSent = NowMilliseconds();
        Send({KeyEvent('A', 0x1E, false), KeyEvent('A', 0x1E, false)});
        ASSERT_TRUE(PumpUntil([&] { return Rows(L"listex1").size() == 1; }, 5000));
        const std::int64_t pressSeen = NowMilliseconds();
        ASSERT_TRUE(PumpUntil([&] { return NowMilliseconds() - pressSeen >= 120; }, 2000));
        const std::int64_t releaseSent = NowMilliseconds();
        Send({KeyEvent('A', 0x1E, true), ButtonEvent(MOUSEEVENTF_LEFTDOWN), ButtonEvent(MOUSEEVENTF_LEFTUP)});
        const std::size_t eventRows = 4, delayRows = c.fixedDelay || c.option == std::wstring(L"delay_record") ? 3 : 0;
        ASSERT_TRUE(WaitRows(eventRows + delayRows)) << Rows(L"listex1").size();
        const std::int64_t releaseSeen = NowMilliseconds();
        StopRecording();

        Bytes events;
        const Bytes stored = StoredMacro(File(), 0);
        if (c.option == std::wstring(L"delay_record")) {
            // The delays as the keyboard holds them: 16 bits, high byte first, in milliseconds.
            ASSERT_EQ(stored.size(), 2u + 4 * 2 + 3 * 3 + 1u);
            const int held = stored[5] << 8 | stored[6];
            EXPECT_GE(held, releaseSent - pressSeen);
            EXPECT_LE(held, releaseSeen - pressSent);
            const int d2 = stored[10] << 8 | stored[11], d3 = stored[15] << 8 | stored[16];
            events = {0x81, kKeyA, 0x04, stored[5], stored[6], 0x01, kKeyA, 0x04, stored[10], stored[11],
                      0x82, 0x01, 0x04, stored[15], stored[16], 0x02, 0x01};
            EXPECT_LE(d2 + d3, releaseSeen - releaseSent);
        } else if (c.fixedDelay) {
            events = {0x81, kKeyA, 0x04, 0x00, 25, 0x01, kKeyA, 0x04, 0x00, 25, 0x82, 0x01, 0x04, 0x00, 25, 0x02, 0x01};
        } else {
            events = {0x81, kKeyA, 0x01, kKeyA, 0x82, 0x01, 0x02, 0x01};
        }
        EXPECT_EQ(Macro(events), stored);
        // The other macro is written back as it was.
        EXPECT_EQ(StoredMacro(kTwoMacros, 1), StoredMacro(File(), 1));
    }
    // The manager with this recording, for the screenshots.
    ASSERT_TRUE(PickMacro(0));
    UiTest::PumpPending(50);
    SaveScreen(Manager(), L"keyboard_macro_manager");
}

TEST_F(RecordingTest, StopClickAddsNoButtonRowsAndEditingIsLockedMeanwhile) {
    Open(kTwoMacros);
    EXPECT_EQ(nullptr, MacroManagerKeyboardHook) << "hooks before any recording";
    ASSERT_TRUE(Click(L"delay_no"));
    StartRecording();
    for (const wchar_t* locked : {L"listex", L"listex1", L"macro_insert_combo", L"delay_edit", L"circle_stop"})
        EXPECT_FALSE(InManager(locked)->FetchEffectivelyEnabled()) << std::wstring(locked).size();
    Send({KeyEvent('B', 0x30, false), KeyEvent('B', 0x30, true)});
    ASSERT_TRUE(WaitRows(2));
    // The pointer is on the record button again: its own click is no step.
    UiTest::SendMouse(Manager(), WM_MOUSEMOVE, UiTest::ClientCenter(InManager(L"recordButton")));
    UiTest::PumpPending(20);
    Send({ButtonEvent(MOUSEEVENTF_LEFTDOWN), ButtonEvent(MOUSEEVENTF_LEFTUP)});
    UiTest::PumpPending(50);
    StopRecording();
    EXPECT_EQ(Macro({0x81, kKeyB, 0x01, kKeyB}), StoredMacro(File(), 0));
    EXPECT_TRUE(InManager(L"listex")->FetchEffectivelyEnabled());
}

TEST_F(RecordingTest, ClosingWhileRecordingDropsTheRecordingAndTheHooks) {
    Open(kTwoMacros);
    StartRecording();
    const HHOOK keyboardHook = MacroManagerKeyboardHook, mouseHook = MacroManagerMouseHook;
    Send({KeyEvent('B', 0x30, false), KeyEvent('B', 0x30, true)});
    ASSERT_TRUE(WaitRows(3));  // press, the delay as recorded, release
    ASSERT_TRUE(Click(L"closebtn"));
    ASSERT_TRUE(PumpUntil([this] { return !IsWindow(Manager()); }));
    EXPECT_EQ(nullptr, CurrentMacroManager);
    EXPECT_EQ(nullptr, MacroManagerKeyboardHook);
    EXPECT_EQ(nullptr, MacroManagerMouseHook);
    // The system no longer knows the hooks: removing them again fails.
    EXPECT_FALSE(UnhookWindowsHookEx(keyboardHook));
    EXPECT_FALSE(UnhookWindowsHookEx(mouseHook));
    // Keys after the close reach no manager and the file keeps the macro as it was.
    Send({KeyEvent('C', 0x2E, false), KeyEvent('C', 0x2E, true)});
    UiTest::PumpPending(50);
    EXPECT_EQ(kTwoMacros, File());
}

TEST_F(RecordingTest, AFullMacroRecordsNoMoreAndTheRecordingGoesOn) {
    // 2 header bytes, 70 key events (140 bytes) and the end byte: 143 of 144.
    Bytes events;
    for (int i = 0; i < 70; ++i) events.insert(events.end(), {BYTE(i % 2 ? 0x01 : 0x81), kKeyA});
    Open(Concat({Record(L"Full", Macro(events))}));
    ASSERT_TRUE(PickMacro(0));
    ASSERT_EQ(70u, Rows(L"listex1").size());
    ASSERT_TRUE(Click(L"delay_no"));
    // The recording starts over: the old steps go, 71 new key events would need 145 bytes.
    StartRecording();
    std::vector<INPUT> strokes;
    for (int i = 0; i < 36; ++i) strokes.insert(strokes.end(), {KeyEvent('A', 0x1E, false), KeyEvent('A', 0x1E, true)});
    Send(strokes);
    UiTest::PumpPending(50);
    EXPECT_EQ(70u, Rows(L"listex1").size());
    EXPECT_NE(0, CurrentMacroManager->Recording());
    StopRecording();
    EXPECT_EQ(Macro(events), StoredMacro(File(), 0));
}

}  // namespace
}  // namespace KbManager
