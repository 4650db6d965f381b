// Notifications, closures from workers, timers and removal during a delivery.
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "CoreFixture.h"

using CoreTest::LayoutFile;
using CoreTest::TestWindow;

namespace {

const char kTwoPagesLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="300,200">
  <VerticalLayout name="root">
    <ProbePage name="PageOne"><Probe name="OneProbe"/></ProbePage>
    <ProbePage name="PageTwo"><Probe name="TwoProbe"/></ProbePage>
    <VerticalLayout name="holder"><Probe name="doomed"/><Probe name="other"/></VerticalLayout>
  </VerticalLayout>
</Window>)";

class Notify : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window.Open());
        UpdateWindow(window.Handle());   // "windowinit" comes with the first paint
        UiTest::PumpPending();
        window.notifications.clear();
    }
    void TearDown() override {
        if (window.Handle()) DestroyWindow(window.Handle());
    }
    CControlUI* Named(const wchar_t* name) { return window.Manager().LookupControlByName(name); }
    CoreTest::ProbePage* Page(const wchar_t* name) { return static_cast<CoreTest::ProbePage*>(Named(name)); }

    LayoutFile layout{kTwoPagesLayout};
    TestWindow window{layout.Path()};
};

}  // namespace

TEST_F(Notify, MainManagerFindsEveryPagesControlsAndListenersHearInRegistrationOrder) {
    EXPECT_NE(Named(L"oneprobe"), nullptr);
    EXPECT_NE(Named(L"TWOPROBE"), nullptr);
    std::vector<std::wstring> order;
    window.onNotify = [&](UiNotification&) { order.push_back(L"window"); };
    Named(L"OneProbe")->AddNotifyDelegate([&](UiNotification&) { order.push_back(L"delegate"); });
    struct Recorder : INotifyUI {
        std::vector<std::wstring>* order;
        void ReceiveNotification(UiNotification&) override { order->push_back(L"late"); }
    } late;
    late.order = &order;
    window.Manager().AddNotificationListener(&late);
    window.Manager().RaiseNotify(Named(L"OneProbe"), L"WRITE_4217DATA", 3, 4);
    EXPECT_EQ(order, (std::vector<std::wstring>{L"delegate", L"window", L"late"}));
    EXPECT_EQ(Page(L"PageOne")->received.back(), L"WRITE_4217DATA:OneProbe");
    EXPECT_EQ(Page(L"PageTwo")->received.back(), L"WRITE_4217DATA:OneProbe");
    window.Manager().RemoveNotificationListener(&late);
}

TEST_F(Notify, AtOnceIsDeliveredInsideTheCallQueuedAfterTheCurrentMessageInOrder) {
    std::vector<std::wstring> seen;
    window.onNotify = [&](UiNotification& n) {
        seen.push_back(n.type);
        if (n.type == L"first") {
            window.Manager().RaiseNotify(nullptr, L"queued1", 0, 0, true);
            CPaintManagerUI::PostToUiThread([&] { seen.push_back(L"closure"); });
            window.Manager().RaiseNotify(nullptr, L"queued2", 0, 0, true);
            window.Manager().RaiseNotify(nullptr, L"nested");
            seen.push_back(L"after nested");
        }
    };
    window.Manager().RaiseNotify(nullptr, L"first");
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"first", L"nested", L"after nested"}));
    UiTest::PumpPending();
    EXPECT_EQ(seen, (std::vector<std::wstring>{L"first", L"nested", L"after nested", L"queued1", L"closure",
                                               L"queued2"}));
}

TEST_F(Notify, WorkerDeliveriesAndClosuresRunOnTheUiThread) {
    const DWORD uiThread = GetCurrentThreadId();
    DWORD notifiedOn = 0, postedOn = 0;
    bool sentDone = false, postedFromWorkerSeesUi = false;
    window.onNotify = [&](UiNotification& n) {
        if (n.type == L"from worker") notifiedOn = GetCurrentThreadId();
    };
    CControlUI* probe = Named(L"TwoProbe");
    std::thread worker([&] {
        window.Manager().RaiseNotify(probe, L"from worker", 0, 0, true);
        CPaintManagerUI::PostToUiThread([&] {
            postedOn = GetCurrentThreadId();
            postedFromWorkerSeesUi = CPaintManagerUI::IsUiThread();
        });
        // Waits for the UI thread, which pumps below.
        CPaintManagerUI::SendToUiThread([&] { sentDone = probe->FetchName() == L"TwoProbe"; });
    });
    const DWORD deadline = GetTickCount() + 3000;
    while (!sentDone && static_cast<int>(GetTickCount() - deadline) < 0) UiTest::PumpPending(10);
    worker.join();
    UiTest::PumpPending();
    EXPECT_TRUE(sentDone);
    EXPECT_EQ(notifiedOn, uiThread);
    EXPECT_EQ(postedOn, uiThread);
    EXPECT_TRUE(postedFromWorkerSeesUi);
}

TEST_F(Notify, QueuedNoticesDropWhenTheirSenderOrWindowGoes) {
    auto* holder = static_cast<CContainerUI*>(Named(L"holder"));
    window.Manager().RaiseNotify(Named(L"doomed"), L"late", 0, 0, true);
    window.Manager().RaiseNotify(Named(L"other"), L"kept", 0, 0, true);
    ASSERT_TRUE(holder->DeleteItemAt(0));
    EXPECT_EQ(Named(L"doomed"), nullptr);
    UiTest::PumpPending();
    EXPECT_EQ(window.notifications, std::vector<std::wstring>{L"kept:other"});

    window.Manager().RaiseNotify(nullptr, L"after destroy", 0, 0, true);
    DestroyWindow(window.Handle());
    UiTest::PumpPending();
    EXPECT_EQ(window.notifications, std::vector<std::wstring>{L"kept:other"});
}

TEST_F(Notify, HandlerMayDeleteTheControlItIsNotifiedAbout) {
    auto* holder = static_cast<CContainerUI*>(Named(L"holder"));
    CControlUI* doomed = Named(L"doomed");
    bool deletedDuringDelivery = false;
    int timerTicks = 0;
    doomed->AddEventDelegate([&](UiEvent&) {
        ++timerTicks;
        return true;
    });
    ASSERT_TRUE(window.Manager().StartTimer(doomed, 10, 10));
    window.onNotify = [&](UiNotification& n) {
        if (n.type != L"remove me") return;
        holder->DeleteAllItems();
        // Still readable until the handling returns, but out of the tree: it starts and raises nothing more.
        deletedDuringDelivery = n.sender->FetchName() == L"doomed" && holder->ItemCount() == 0 &&
                                !window.Manager().StartTimer(n.sender, 11, 10);
        window.Manager().RaiseNotify(n.sender, L"from the removed", 0, 0, true);
        window.Manager().RaiseNotify(n.sender, L"from the removed");
    };
    window.Manager().RaiseNotify(doomed, L"remove me");
    EXPECT_TRUE(deletedDuringDelivery);
    EXPECT_EQ(Named(L"doomed"), nullptr);
    EXPECT_FALSE(window.Manager().StopTimer(doomed, 10));   // its timer went with it
    UiTest::PumpPending(40);
    EXPECT_EQ(timerTicks, 0);
    EXPECT_EQ(window.notifications, std::vector<std::wstring>{L"remove me:doomed"});
}

TEST_F(Notify, ListenerRemovedDuringDeliveryGetsNothingMoreAndOneAddedMissesIt) {
    struct Counting : INotifyUI {
        int count = 0;
        void ReceiveNotification(UiNotification&) override { ++count; }
    } removed, added;
    window.Manager().AddNotificationListener(&removed);
    window.onNotify = [&](UiNotification&) {
        window.Manager().RemoveNotificationListener(&removed);
        window.Manager().AddNotificationListener(&added);
    };
    window.Manager().RaiseNotify(nullptr, L"once");
    EXPECT_EQ(removed.count, 0);
    EXPECT_EQ(added.count, 0);
    window.onNotify = nullptr;
    window.Manager().RaiseNotify(nullptr, L"twice");
    EXPECT_EQ(added.count, 1);
    window.Manager().RemoveNotificationListener(&added);
}

TEST_F(Notify, TimersTickPerControlAndIdUntilStoppedAndRestartReplaces) {
    CControlUI* one = Named(L"OneProbe");
    CControlUI* two = Named(L"TwoProbe");
    std::vector<std::pair<CControlUI*, WPARAM>> ticks;
    for (CControlUI* c : {one, two}) {
        c->AddEventDelegate([&ticks, c](UiEvent& e) {
            if (e.type == UiEventTimer) ticks.emplace_back(c, e.wParam);
            return true;
        });
    }
    ASSERT_TRUE(window.Manager().StartTimer(one, 10, 50));
    ASSERT_TRUE(window.Manager().StartTimer(two, 10, 1000));   // same id on another control: no clash
    ASSERT_TRUE(window.Manager().StartTimer(one, 19860830, 1000));
    UiTest::PumpPending(330);
    ASSERT_TRUE(window.Manager().StopTimer(one, 10));
    const size_t fast = std::count(ticks.begin(), ticks.end(), std::make_pair(one, WPARAM(10)));
    EXPECT_GE(fast, 3u);
    EXPECT_LE(fast, 8u);
    EXPECT_EQ(std::count_if(ticks.begin(), ticks.end(), [&](auto& t) { return t.first == two; }), 0);
    EXPECT_FALSE(window.Manager().StopTimer(one, 10));

    // Starting the same control and id again replaces the running timer.
    ticks.clear();
    ASSERT_TRUE(window.Manager().StartTimer(two, 10, 40));
    UiTest::PumpPending(200);
    EXPECT_GE(std::count(ticks.begin(), ticks.end(), std::make_pair(two, WPARAM(10))), 2);
    EXPECT_TRUE(window.Manager().StopTimer(two, 10));
    EXPECT_TRUE(window.Manager().StopTimer(one, 19860830));
}

TEST(Closures, PendingOnesAreDroppedAtShutdownAndWaitingSendersReleased) {
    CoreTest::StartToolkit();
    bool working = false;
    CPaintManagerUI::PostToUiThread([&] { working = true; });
    UiTest::PumpPending();
    ASSERT_TRUE(working);
    bool ran = false;
    CPaintManagerUI::PostToUiThread([&] { ran = true; });
    std::atomic<bool> senderReturned{false};
    std::thread worker([&] {
        CPaintManagerUI::SendToUiThread([&] { ran = true; });
        senderReturned = true;
    });
    Sleep(200);   // the worker queues its closure and waits; nothing pumps here
    EXPECT_FALSE(senderReturned);
    CPaintManagerUI::ShutdownToolkit();
    worker.join();
    CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
    UiTest::PumpPending(30);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(senderReturned);
    bool ranAfterRestart = false;
    CPaintManagerUI::PostToUiThread([&] { ranAfterRestart = true; });
    UiTest::PumpPending();
    EXPECT_TRUE(ranAfterRestart);
}
