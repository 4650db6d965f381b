// The read and write workers, the busy rule and device arrival and removal, over the real main
// window and the simulated devices.
#include "ShellHarness.h"

#include "core/data/DeviceSettings.h"
#include "core/shell/ReadProgress.h"
#include "core/shell/ShellMessages.h"

#include <gtest/gtest.h>

#include <dbt.h>

using namespace ShellHarness;

namespace {

// The simulated libraries live as long as the process and keep latency, presence and call counts,
// so they are reset on both sides of each test.
class Workers : public ::testing::Test {
protected:
    void SetUp() override { SimResetAll(); }
    void TearDown() override { SimResetAll(); }

    static std::vector<ShellPage*> Pages(MainFrame& f) {
        return {f.Page(kKeyboardPage), f.Page(kPage58K), f.Page(kPage58KDriver), f.Page(kPage4217), f.Page(kPage4219), f.Page(kPage4230)};
    }
    // The open export is called when a page is loaded or checked again, so its call count shows
    // how often a chip was read. An unknown chip gives -1, which no expected count equals.
    static int OpenCalls(const wchar_t* chip) {
        static const struct { const wchar_t* chip; const char* open; } kOpens[] = {
            {L"832", "InitMCUDevice"},          {L"58k", "InitMCUDevice_58K"},
            {L"58k_Driver", "InitMCUDevice_58K_Driver"}, {L"4217", "InitMCUDevice_4217"},
            {L"4219", "InitMCUDevice_4219"},    {L"4230", "InitMCUDevice_4230"}};
        for (const auto& o : kOpens) {
            if (std::wcscmp(o.chip, chip) == 0) return SimCallCount(chip, o.open);
        }
        return -1;
    }
    // Sends the HID notification the system would send.
    static LRESULT SendDeviceChange(HWND window, WPARAM event, bool withHeader, DWORD type = DBT_DEVTYP_DEVICEINTERFACE) {
        // The header may live on the stack because SendMessageW returns only after the window has
        // handled the message. Its leading size and type fields are the ones shared by all device
        // broadcast headers.
        DEV_BROADCAST_DEVICEINTERFACE_W header{};
        header.dbcc_size = sizeof(header);
        header.dbcc_devicetype = type;
        return SendMessageW(window, WM_DEVICECHANGE, event, withHeader ? reinterpret_cast<LPARAM>(&header) : 0);
    }
};

TEST_F(Workers, TheReadWorkerLoadsEveryPageBehindTheProgressBox) {
    SimSetLatency(50);   // long enough to see the box
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    MainFrame& frame = running.Frame();
    EXPECT_TRUE(PumpUntil([&] { return frame.ProgressBox() != nullptr; }, 3000)) << "the box opens with the worker";
    // From here on the delay is no longer needed; the rest of the reading runs at full speed.
    SimSetLatency(0);
    ASSERT_TRUE(running.WaitIdle());
    for (ShellPage* page : Pages(frame)) {
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->Connected, 1);
    }
    EXPECT_EQ(frame.ProgressBox(), nullptr);
    // The frame forgetting the box and the box window being gone are two separate things, so both
    // are checked.
    EXPECT_TRUE(PumpUntil([] { return !FindWindowW(L"ReadProgress", nullptr); }, 3000)) << "the box closed itself";
    EXPECT_EQ(running.Log().Count(L"windowinit"), 1);
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), 1);
    // Exactly one open per chip: the start-up read reached all six and repeated none.
    for (const wchar_t* chip : kChips) EXPECT_EQ(OpenCalls(chip), 1) << "chip " << chip;
}

TEST_F(Workers, WriteRequestsWhileBusyAreDropped) {
    SimSetLatency(40);   // keeps the read worker busy for a while
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    MainFrame& frame = running.Frame();
    ASSERT_TRUE(PumpUntil([&] { return running.Log().Count(L"windowinit") == 1; }, 3000));
    // Without this the request below could arrive at an idle window, start a worker rightly, and
    // the test would prove nothing about dropping.
    ASSERT_TRUE(frame.IsBusy());
    frame.Manager().RaiseNotify(nullptr, L"WRITE_4217DATA", 0, 2);   // while the read worker runs
    ASSERT_TRUE(running.WaitIdle());
    SimSetLatency(0);
    // A dropped request leaves no trace to wait for, so the test pumps a while longer to give a
    // wrongly started worker time to report.
    UiTest::PumpPending(200);
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), 1) << "the in-flight request started no worker";

    // One user action raising two requests back to back: the second finds the box open.
    frame.Manager().RaiseNotify(nullptr, L"write_4217data", 0, 2);
    // Checked without pumping in between: the busy state and the box must be there when
    // RaiseNotify returns, or a second request in the same action could slip in.
    EXPECT_TRUE(frame.IsBusy());
    EXPECT_NE(frame.ProgressBox(), nullptr);
    frame.Manager().RaiseNotify(nullptr, L"WRITE_4217DATA", 0, 2);
    // Two in all: the start-up read and the first of the two write requests.
    ASSERT_TRUE(PumpUntil([&] { return running.Log().Count(L"Update_Profile") == 2 && !frame.IsBusy(); }));
    UiTest::PumpPending(200);
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), 2);

    // Idle again: the next request runs.
    frame.Manager().RaiseNotify(nullptr, L"WRITE_832DATA", 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return running.Log().Count(L"Update_Profile") == 3; }));
}

TEST_F(Workers, RemovalOfOneOfTwoDevicesMarksOnlyThatPage) {
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    MainFrame& frame = running.Frame();
    // Two connected devices: the others are unplugged and their pages brought down first.
    for (const wchar_t* chip : {L"832", L"58k", L"58k_Driver", L"4230"}) SimSetPresent(chip, 0);
    // The counts taken below are baselines, so all four pages must be down and the removal work
    // finished first; otherwise late opens would be credited to the 4219's removal.
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kKeyboardPage)->Connected == 0 && frame.Page(kPage4230)->Connected == 0 &&
                                       frame.Page(kPage58K)->Connected == 0 && frame.Page(kPage58KDriver)->Connected == 0 &&
                                       !frame.IsBusy(); }));
    UiTest::PumpPending(300);
    const int updates = running.Log().Count(L"Update_Profile");
    const int opens4217 = OpenCalls(L"4217");
    const int opens4219 = OpenCalls(L"4219");
    const int errors4217 = running.Log().Count(L"4217_Connet_Error");

    SimSetPresent(L"4219", 0);
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kPage4219)->Connected == 0; }));
    UiTest::PumpPending(300);
    EXPECT_EQ(frame.Page(kPage4217)->Connected, 1);
    // The frame finds out which device went by opening those it holds as connected: the 4217 opens
    // and stays connected, the 4219 fails and raises its error notice. The four pages already down
    // are not part of this.
    EXPECT_EQ(OpenCalls(L"4217"), opens4217 + 1) << "both connected devices are re-opened";
    EXPECT_EQ(OpenCalls(L"4219"), opens4219 + 1);
    EXPECT_EQ(running.Log().Count(L"4219_Connet_Error"), 1);
    // Compared with the count from before the removal: the re-open that succeeded must not raise
    // an error for the 4217.
    EXPECT_EQ(running.Log().Count(L"4217_Connet_Error"), errors4217);
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), updates + 1) << "1002 follows once";
}

TEST_F(Workers, ArrivalLoadsOnlyPagesThatAreNotConnected) {
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    MainFrame& frame = running.Frame();
    // Both numbers are taken once the start-up read has ended, so the checks below measure only
    // what the notifications cause.
    const int updates = running.Log().Count(L"Update_Profile");
    const int opens4217 = OpenCalls(L"4217");

    // Every page connected: no loader runs, "Update_Profile" still follows.
    EXPECT_EQ(SendDeviceChange(running.Window(), DBT_DEVICEARRIVAL, true), TRUE);
    ASSERT_TRUE(PumpUntil([&] { return running.Log().Count(L"Update_Profile") == updates + 1; }));
    // The update notice alone does not show that a device was touched; the unchanged open count
    // proves that no loader ran.
    EXPECT_EQ(OpenCalls(L"4217"), opens4217);

    // Unplug and plug the 4230: its page comes back through its loader.
    SimSetPresent(L"4230", 0);
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kPage4230)->Connected == 0; }));
    SimSetPresent(L"4230", 1);
    // Presence is switched in the simulator and the test sends no message here, so the page can
    // only return through the notification that the simulator gives the window.
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kPage4230)->Connected == 1; }));
    EXPECT_EQ(OpenCalls(L"4217"), opens4217 + 1) << "removal re-opened the 4217 once; arrival left it alone";
}

TEST_F(Workers, DeviceChangesWithoutAnInterfaceHeaderDoNothing) {
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    const int updates = running.Log().Count(L"Update_Profile");
    const int opens = OpenCalls(L"4217");
    // Three ways to miss the condition: another event without a header, an arrival without a
    // header, and a removal whose header describes a volume. All are still answered with TRUE, but
    // neither an update notice nor a device call may follow.
    EXPECT_EQ(SendDeviceChange(running.Window(), DBT_DEVNODES_CHANGED, false), TRUE);
    EXPECT_EQ(SendDeviceChange(running.Window(), DBT_DEVICEARRIVAL, false), TRUE);
    EXPECT_EQ(SendDeviceChange(running.Window(), DBT_DEVICEREMOVECOMPLETE, true, DBT_DEVTYP_VOLUME), TRUE);
    UiTest::PumpPending(300);
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), updates);
    EXPECT_EQ(OpenCalls(L"4217"), opens);
}

TEST_F(Workers, DeviceChangesDuringAWorkerWaitForItsEnd) {
    SimSetLatency(150);   // the read worker takes about a second
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    MainFrame& frame = running.Frame();
    ASSERT_TRUE(PumpUntil([&] { return running.Log().Count(L"windowinit") == 1; }, 3000));
    ASSERT_TRUE(frame.IsBusy());
    // An arrival and a removal while the worker runs must not end its busy state.
    SendDeviceChange(running.Window(), DBT_DEVICEARRIVAL, true);
    // Both messages return while the worker is still reading, so the window has only noted them.
    // Waiting here for the worker would block the UI thread.
    SendDeviceChange(running.Window(), DBT_DEVICEREMOVECOMPLETE, true);
    UiTest::PumpPending(100);
    EXPECT_TRUE(frame.IsBusy());
    EXPECT_NE(frame.ProgressBox(), nullptr);
    // Still 0, because neither the arrival nor the removal may report an update before the worker
    // has ended.
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), 0);
    frame.Manager().RaiseNotify(nullptr, L"WRITE_4219DATA", 0, 1);   // still dropped
    SimSetLatency(0);
    // The worker's end, then the deferred removal check and arrival, each with its own 1002.
    ASSERT_TRUE(PumpUntil([&] { return running.Log().Count(L"Update_Profile") == 3; }));
    // More pumping after the third notice would bring out a fourth, such as one from the write
    // request that was to be dropped.
    UiTest::PumpPending(200);
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), 3);
    EXPECT_FALSE(frame.IsBusy());
    for (ShellPage* page : Pages(frame)) EXPECT_EQ(page->Connected, 1);
    // The UI thread and the worker both reach the devices in this test, so the simulator's overlap
    // count is the direct check that their calls take turns.
    EXPECT_EQ(SimOverlapTotal(), 0) << "device calls of the two threads never overlapped";
}

TEST_F(Workers, ReadMessagesPostedFromOutsideRaiseTheirNotices) {
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    const wchar_t* const notices[] = {L"READ_832DATA", L"READ_58KDATA", L"READ_4217DATA",
                                      L"READ_4219DATA", L"READ_4230DATA", L"READ_58K_DRIVER_DATA"};
    // Counts through the message numbers, so the identifiers from MSG_READ_832DATA to
    // MSG_READ_58K_DRIVER_DATA must stay consecutive and match the six notices. The test checks
    // that each notice comes once, not which message raised it.
    for (UINT message = MSG_READ_832DATA; message <= MSG_READ_58K_DRIVER_DATA; ++message) {
        PostMessageW(running.Window(), message, 0, 0);
    }
    UiTest::PumpPending(200);
    for (const wchar_t* notice : notices) EXPECT_EQ(running.Log().Count(notice), 1) << "notice";
}

TEST_F(Workers, AClosedWindowStopsTheReadWorkerAtItsNextStep) {
    // At 150 ms a call the 4217 load takes over ten seconds; the pages read before it go at full speed.
    ASSERT_EQ(SimCall(L"4217", "Sim_SetLatencyMs", 150), 0);
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    // One open call is the sign that the worker has passed the earlier pages and entered the slow
    // one. Closing sooner would test a different point of the reading.
    ASSERT_TRUE(PumpUntil([&] { return OpenCalls(L"4217") == 1; }, 5000)) << "the worker is inside the 4217 load";
    PostMessageW(running.Window(), WM_CLOSE, 1, 0);
    // 20 ms is well below the 150 ms of one device call, so a window that is already gone at this
    // point did not wait for the call.
    UiTest::PumpPending(20);
    EXPECT_TRUE(IsWindow(running.Window())) << "the close waits for the current device call";
    // Three seconds leave room for the current call but not for the more than ten that the whole
    // 4217 load needs, so a worker that read on would fail here.
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(running.Window()); }, 3000)) << "and not for the rest of the reading";
    EXPECT_EQ(OpenCalls(L"4219"), 0) << "no later page was read";
    EXPECT_EQ(OpenCalls(L"4230"), 0);
}

TEST_F(Workers, AClosedWindowLetsARunningWriteComplete) {
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    SimSetLatency(150);
    // The start-up read and anything before it may have used this export, so the write is measured
    // as a difference.
    const int levelWrites = SimCallCount(L"4217", "Device_Set_Number_CPI_4217");
    running.Frame().Manager().RaiseNotify(nullptr, L"WRITE_4217DATA", 0, 2);   // DPI: gear and level count
    ASSERT_TRUE(running.Frame().IsBusy());
    // The close arrives while the write is under way. Unlike a read, which stops at its next step,
    // a write must reach its last call, or the device would keep a half-changed configuration.
    PostMessageW(running.Window(), WM_CLOSE, 1, 0);
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(running.Window()); }, 5000));
    EXPECT_EQ(SimCallCount(L"4217", "Device_Set_Number_CPI_4217"), levelWrites + 1) << "the write was not cut short";
    EXPECT_EQ(SimOverlapTotal(), 0);
}

TEST_F(Workers, AReloadAskedForWhileAWorkerRunsStartsAfterItEnds) {
    SimSetLatency(8);
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    MainFrame& frame = running.Frame();
    ASSERT_TRUE(PumpUntil([&] { return running.Log().Count(L"windowinit") == 1; }, 3000));
    ASSERT_TRUE(frame.IsBusy());
    // What the 4217 page asks for after its reset callback or its reset time-out.
    frame.StartWorker(kPage4217, &MainFrame::ReadAllThreadProc, 0);
    // These two are sampled on every poll, as the moments they describe pass while the messages
    // are pumped and cannot be checked afterwards.
    int opensBeforeFirstEnd = 0;
    bool busyAfterFirstEnd = false;
    ASSERT_TRUE(PumpUntil([&] {
        const int ends = running.Log().Count(L"Update_Profile");
        // Overwritten until the first end is logged, so it keeps the last count seen before that:
        // 1 if only the start-up read opened the 4217, 2 if the reload had run beside it.
        if (ends == 0) opensBeforeFirstEnd = OpenCalls(L"4217");
        // Once true it stays true. A single busy sample between the two ends is enough, since the
        // window is idle again after the second.
        if (ends == 1 && !busyAfterFirstEnd) busyAfterFirstEnd = frame.IsBusy();
        return ends == 2 && !frame.IsBusy();
    }, 30000));
    EXPECT_EQ(opensBeforeFirstEnd, 1) << "the reload did not run beside the start-up read";
    EXPECT_TRUE(busyAfterFirstEnd) << "it ran right after it, under the busy state";
    EXPECT_EQ(OpenCalls(L"4217"), 2);
    EXPECT_EQ(OpenCalls(L"4219"), 1) << "the reload read only its own page";
    SimSetLatency(0);
    UiTest::PumpPending(200);
    EXPECT_EQ(running.Log().Count(L"Update_Profile"), 2);
}

TEST_F(Workers, AProgressBoxClosedByHandIsForgotten) {
    SimSetLatency(40);
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    MainFrame& frame = running.Frame();
    HWND box = nullptr;
    // The lambda stores the handle it finds, so `box` names the very window that is closed and
    // watched below.
    ASSERT_TRUE(PumpUntil([&] { return (box = FindWindowW(L"ReadProgress", nullptr)) != nullptr; }, 3000));
    PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);   // Alt+F4 on the top-most box
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 3000));
    EXPECT_EQ(frame.ProgressBox(), nullptr) << "the box told the main window it went";
    // Closing the box is not a cancel: the busy state belongs to the worker, and new requests must
    // stay blocked until it ends.
    EXPECT_TRUE(frame.IsBusy()) << "the worker still runs";
    SimSetLatency(0);
    ASSERT_TRUE(running.WaitIdle());

    // A stray end message straight to the box of the next worker.
    SimSetLatency(40);
    frame.Manager().RaiseNotify(nullptr, L"WRITE_4217DATA", 0, 2);
    ASSERT_TRUE(PumpUntil([&] { return (box = FindWindowW(L"ReadProgress", nullptr)) != nullptr; }, 3000));
    // Goes to the box and not to the main window, so it closes the box without ending the worker.
    // The final count stays at two, one for the start-up read and one for the write, with nothing
    // added by this message.
    PostMessageW(box, MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }, 3000));
    EXPECT_EQ(frame.ProgressBox(), nullptr);
    SimSetLatency(0);
    EXPECT_TRUE(PumpUntil([&] { return running.Log().Count(L"Update_Profile") == 2 && !frame.IsBusy(); }));
}

TEST_F(Workers, TheWindowTakesNoInputWhileAWorkerRuns) {
    SimSetLatency(40);
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    MainFrame& frame = running.Frame();
    ASSERT_TRUE(PumpUntil([&] { return frame.ProgressBox() != nullptr; }, 3000));
    // Disabling the whole window makes the system withhold mouse and keyboard input from it; the
    // individual controls need not change for that.
    EXPECT_FALSE(IsWindowEnabled(running.Window()));
    SimSetLatency(0);
    ASSERT_TRUE(running.WaitIdle());
    EXPECT_TRUE(IsWindowEnabled(running.Window()));
    // If the box went while the main window was still disabled, Windows could hand the activation
    // to another program's window. Enabling has to come first for this to hold.
    EXPECT_EQ(GetForegroundWindow(), running.Window()) << "the activation came back from the box";
}

TEST_F(Workers, AClickOnALoadedPageWhileOtherPagesLoadIsNotTaken) {
    // The 4217 page is shown and loaded while the worker still reads the 4219 and the 4230.
    SimSetLatency(25);
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    MainFrame& frame = running.Frame();
    auto* tabs = static_cast<CTabLayoutUI*>(UiTest::Find(running.Window(), L"tab_switch")->AsInterface(L"TabLayoutUI"));
    ASSERT_TRUE(tabs);
    // Brings the 4217 page to the front, as its label must be visible on screen for a real click
    // to land on it.
    tabs->SelectItem(3);
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kPage4217)->Connected == 1; }, 15000));
    UiTest::PumpPending(100);
    // The click proves something only while the worker is still reading, so the test stops here if
    // the reading has already ended.
    ASSERT_TRUE(frame.IsBusy());
    CControlUI* page = UiTest::Find(running.Window(), L"device_Mouse_4217_page");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->FetchEnabled()) << "a page the worker has read shows its values in their normal look";
    HWND box = FindWindowW(L"ReadProgress", nullptr);
    ASSERT_TRUE(box);
    RECT boxRect{};
    GetWindowRect(box, &boxRect);
    CControlUI* label = UiTest::Find(running.Window(), L"profile2_4217");
    ASSERT_TRUE(label);
    const RECT target = UiTest::ScreenRect(label);
    RECT overlap{};
    // Under the box the click would go to the box, and the test would pass without ever trying the
    // page.
    ASSERT_FALSE(IntersectRect(&overlap, &target, &boxRect)) << "the label is beside the box, so a click reaches it";
    // A real click, as the user's.
    const int sx = GetSystemMetrics(SM_CXSCREEN) - 1, sy = GetSystemMetrics(SM_CYSCREEN) - 1;
    INPUT inputs[3]{};
    for (INPUT& in : inputs) {
        in.type = INPUT_MOUSE;
        // Absolute mouse input runs from 0 to 65535 across the screen, whatever its resolution. On
        // a screen 1920 wide, a label centred at 960 gives 960 * 65535 / 1919, rounded to 32785.
        in.mi.dx = MulDiv((target.left + target.right) / 2, 65535, sx);
        in.mi.dy = MulDiv((target.top + target.bottom) / 2, 65535, sy);
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    ASSERT_EQ(SendInput(3, inputs, sizeof(INPUT)), 3u);
    UiTest::PumpPending(200);
    SimSetLatency(0);
    // The state is checked only after the worker has ended, so a click that was held back and
    // carried out late would be caught as well.
    ASSERT_TRUE(running.WaitIdle(20000));
    UiTest::PumpPending(200);
    SetCursorPos(sx - 1, sy - 1);
    BYTE image[2048] = {};
    // Asked for directly and not through SimImage, which returns zeros when the export is missing;
    // zero is the value expected below, so the check would pass without a device.
    auto* getImage = SimFunction<int __stdcall(BYTE*, int)>(L"4217", "Sim_GetImage");
    ASSERT_TRUE(getImage);
    getImage(image, sizeof(image));
    EXPECT_EQ(image[16], 0) << "the device stayed on profile 1";
    auto* second = static_cast<CButtonUI*>(label->AsInterface(L"ButtonUI"));
    ASSERT_TRUE(second);
    // Equal images would mean that the button is drawn as the chosen one even at rest.
    EXPECT_NE(second->FetchNormalImage(), second->FetchPushedImage()) << "and the page does not show profile 2";
}

TEST_F(Workers, ArrivalLoadsRunOnAReadWorker) {
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    MainFrame& frame = running.Frame();
    auto* notifyWindow = SimFunction<int __stdcall(HWND)>(L"4230", "Sim_SetNotifyWindow");
    ASSERT_TRUE(notifyWindow);
    notifyWindow(reinterpret_cast<HWND>(-1));   // the test sends the notifications itself
    SimSetPresent(L"4230", 0);
    // With the simulator's own notification turned off, the removal and the arrival each come
    // exactly once and at a known moment, which the timing below needs.
    SendDeviceChange(running.Window(), DBT_DEVICEREMOVECOMPLETE, true);
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kPage4230)->Connected == 0 && !frame.IsBusy(); }));
    SimSetPresent(L"4230", 1);
    SimSetLatency(100);   // a slow device: its load takes seconds
    const DWORD start = GetTickCount();
    SendDeviceChange(running.Window(), DBT_DEVICEARRIVAL, true);
    const DWORD handled = GetTickCount() - start;
    // One device call takes at least 100 ms, so a handler that made even a single call on the UI
    // thread could not return within 90.
    EXPECT_LT(handled, 90u) << "the arrival returned before the first device call could";
    // Already busy on return, so the load has been handed to a worker and not merely put off.
    EXPECT_TRUE(frame.IsBusy());
    EXPECT_NE(frame.ProgressBox(), nullptr);
    SimSetLatency(0);
    EXPECT_TRUE(PumpUntil([&] { return frame.Page(kPage4230)->Connected == 1 && !frame.IsBusy(); }));
    EXPECT_EQ(SimOverlapTotal(), 0);
}

TEST_F(Workers, OtherChipsArriveWhileThe4217AwaitsItsReset) {
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    MainFrame& frame = running.Frame();
    SimSetPresent(L"4219", 0);
    // The 4219 must be down and the window idle before the reset begins, so that its return below
    // is a true arrival.
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kPage4219)->Connected == 0 && !frame.IsBusy(); }));
    // A 4217 command that re-enumerates the device: the page waits for its reset callback.
    DeviceResetPending_4217 = 1;
    SimSetPresent(L"4217", 0);
    ASSERT_TRUE(PumpUntil([&] { return frame.Page(kPage4217)->Connected == 0 && !frame.IsBusy(); }));
    // Taken after the page has gone down, because the removal check itself opens the device.
    const int opens4217 = OpenCalls(L"4217");
    SimSetPresent(L"4219", 1);
    EXPECT_TRUE(PumpUntil([&] { return frame.Page(kPage4219)->Connected == 1 && !frame.IsBusy(); }))
        << "the 4219 comes back while the 4217 waits";
    SimSetPresent(L"4217", 1);
    // The arrival of the 4217 should cause nothing that could be waited for, so the test gives it
    // half a second to go wrong.
    UiTest::PumpPending(500);
    EXPECT_EQ(OpenCalls(L"4217"), opens4217) << "the 4217 itself waits for its reset callback";
    EXPECT_EQ(frame.Page(kPage4217)->Connected, 0);
    // This flag is a global of the program, while SimResetAll only calls into the chip libraries.
    // Left at 1, it would keep the 4217 from loading on arrival in later tests.
    DeviceResetPending_4217 = 0;
}

}  // namespace
