// What a change repaints, what the first paint draws, layouts read ahead of their build and parts built on
// their first show.
#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "CoreFixture.h"

using CoreTest::LayoutFile;
using CoreTest::TestWindow;

namespace {

const char kRepaintLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="300,200">
  <VerticalLayout name="root" bkcolor="#FF101418">
    <Label name="shown" height="30" text="a" textcolor="#FFFFFFFF"/>
    <TabLayout name="tabs" height="60" selectedid="1">
      <VerticalLayout name="back"><Label name="behind" height="30" text="b"/></VerticalLayout>
      <Label name="front" height="30" text="c"/>
    </TabLayout>
  </VerticalLayout>
</Window>)";

bool NeedsPaint(HWND window) { return GetUpdateRect(window, nullptr, FALSE) != FALSE; }

bool Until(const std::function<bool()>& done, DWORD timeoutMs = 3000) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) return false;
        UiTest::PumpPending(5);
    }
    return true;
}

// Dispatches the posted messages only: a paint the window system owes stays owed, so what they invalidated
// can be read from the update region.
void DispatchPostedOnly() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) DispatchMessageW(&message);
}

class Repaint : public testing::Test {
protected:
    void SetUp() override { CoreTest::StartToolkit(); }
    CControlUI* Named(TestWindow& window, const wchar_t* name) { return window.Manager().LookupControlByName(name); }
    LayoutFile file{kRepaintLayout};
};

TEST_F(Repaint, ChangesUnderAHiddenControlRepaintNothingAndItsShowingRepaints) {
    TestWindow window(file.Path());
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    CControlUI* behind = Named(window, L"behind");
    ASSERT_TRUE(behind);
    behind->PutText(L"changed");
    behind->PutEnabled(false);
    behind->PutVisible(false);
    behind->PutFixedHeight(40);
    EXPECT_FALSE(NeedsPaint(window.Handle())) << "nothing of the hidden tab is on screen";

    Named(window, L"shown")->PutEnabled(false);
    EXPECT_TRUE(NeedsPaint(window.Handle())) << "a shown control repaints";
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    auto* tabs = static_cast<CTabLayoutUI*>(Named(window, L"tabs")->AsInterface(L"TabLayoutUI"));
    ASSERT_TRUE(tabs);
    tabs->SelectItem(0);
    EXPECT_TRUE(NeedsPaint(window.Handle())) << "the tab shown again is drawn";
    DestroyWindow(window.Handle());
}

TEST_F(Repaint, ClosuresQueuedByWindowInitRunBeforeTheFirstDrawing) {
    TestWindow window(file.Path());
    bool ran = false, firstPaintPending = false;
    window.onNotify = [&](UiNotification& n) {
        if (n.type != L"windowinit") return;
        CPaintManagerUI::PostToUiThread([&] {
            ran = true;
            firstPaintPending = NeedsPaint(window.Handle());
            window.Manager().LookupControlByName(L"shown")->PutText(L"read");
        });
    };
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(Until([&] { return ran && !NeedsPaint(window.Handle()); }));
    EXPECT_TRUE(firstPaintPending) << "the closure ran before the window was first drawn";
    bool later = false;
    CPaintManagerUI::PostToUiThread([&] { later = true; });
    EXPECT_TRUE(Until([&] { return later; })) << "closures posted afterwards still run";
    DestroyWindow(window.Handle());
}

TEST_F(Repaint, ALayoutAskedInPlaceRepaintsOnlyWhatItMoves) {
    TestWindow window(file.Path());
    ASSERT_TRUE(window.Open());
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    CPaintManagerUI& manager = window.Manager();
    CControlUI* shown = Named(window, L"shown");
    const RECT before = shown->FetchPos();

    manager.NeedLayoutInPlace();
    DispatchPostedOnly();
    EXPECT_FALSE(NeedsPaint(window.Handle())) << "nothing moved, nothing to repaint";

    // A control found away from where the layout puts it is moved back, and that repaint is owed.
    shown->PlaceAt(RECT{0, 150, 300, 180});
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
    manager.NeedLayoutInPlace();
    DispatchPostedOnly();
    const RECT after = shown->FetchPos();
    EXPECT_TRUE(EqualRect(&before, &after));
    EXPECT_TRUE(NeedsPaint(window.Handle())) << "what the layout moved is repainted";
    ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));

    manager.NeedLayout();
    manager.NeedLayoutInPlace();
    RECT owed{};
    GetUpdateRect(window.Handle(), &owed, FALSE);
    RECT client{};
    GetClientRect(window.Handle(), &client);
    EXPECT_TRUE(EqualRect(&owed, &client)) << "a whole repaint asked for stays whole";
    DestroyWindow(window.Handle());
}

TEST_F(Repaint, TheFirstDrawingWaitsForItsConditionWithinItsLimit) {
    struct Case {
        DWORD settleAfterMs;   // when the condition turns true, or never
        DWORD limitMs;
        bool drawnAfterSettling;
    } const kCases[] = {{30, 2000, true}, {INFINITE, 60, false}};
    for (const Case& c : kCases) {
        TestWindow window(file.Path());
        std::atomic<bool> settled = false;
        bool firstPaintPendingAtSettling = false;
        std::thread reader;
        window.onNotify = [&](UiNotification& n) {
            if (n.type != L"windowinit" || c.settleAfterMs == INFINITE) return;
            reader = std::thread([&] {
                Sleep(c.settleAfterMs);
                CPaintManagerUI::PostToUiThread([&] {
                    firstPaintPendingAtSettling = NeedsPaint(window.Handle());
                    settled = true;
                });
            });
        };
        window.Manager().HoldFirstDrawingUntil([&] { return settled.load(); }, c.limitMs);
        const DWORD start = GetTickCount();
        ASSERT_TRUE(window.Open());
        ASSERT_TRUE(Until([&] { return !NeedsPaint(window.Handle()); }));
        const DWORD drawnAfter = GetTickCount() - start;
        if (reader.joinable()) reader.join();
        if (c.drawnAfterSettling) {
            EXPECT_TRUE(settled);
            EXPECT_TRUE(firstPaintPendingAtSettling) << "the window was first drawn after its condition held";
        } else {
            EXPECT_GE(drawnAfter + 2, c.limitMs) << "drawn without waiting its limit";
            EXPECT_LT(drawnAfter, 2000u) << "the limit ended the wait";
        }
        DestroyWindow(window.Handle());
    }
}

TEST_F(Repaint, ALayoutReadAheadIsBuiltOnceAndALaterBuildReadsTheFileAgain) {
    const LayoutFile layout(R"(<?xml version="1.0" encoding="utf-8"?><Window><Label name="first"/></Window>)",
                            L"ahead.xml");
    UiLayoutBuilder::Prefetch(layout.Path());
    UiLayoutBuilder builder;
    CControlUI* ahead = builder.Build(layout.Path(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->FetchName(), L"first");
    TestSupport::WriteFileBytes(layout.Path(), R"(<?xml version="1.0"?><Window><Label name="second"/></Window>)");
    CControlUI* again = builder.Build(layout.Path(), nullptr, nullptr, nullptr);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->FetchName(), L"second");
    delete ahead;
    delete again;

    UiLayoutBuilder::Prefetch(layout.Folder() + L"missing.xml");
    EXPECT_EQ(builder.Build(layout.Folder() + L"missing.xml", nullptr, nullptr, nullptr), nullptr);
}

}  // namespace

namespace {

// A part of a window that builds its content when first shown, counting its builds.
class LazyPart : public CVerticalLayoutUI {
public:
    explicit LazyPart(const wchar_t* name) : childName_(name) {}
    void InitialisationHook() override { FetchManager()->AwaitFirstShow(this); }
    void FirstShownHook() override {
        ++builds;
        auto* child = new CLabelUI;
        child->PutName(childName_);
        AppendItem(child);
    }
    int builds = 0;

private:
    const wchar_t* childName_;
};

TEST_F(Repaint, AHiddenPartBuildsOnItsFirstShowOnlyAndAShownOneAtOnce) {
    TestWindow window(file.Path());
    ASSERT_TRUE(window.Open());
    auto* back = static_cast<CContainerUI*>(Named(window, L"back")->AsInterface(L"ContainerUI"));
    auto* root = static_cast<CContainerUI*>(Named(window, L"root")->AsInterface(L"ContainerUI"));
    auto* tabs = static_cast<CTabLayoutUI*>(Named(window, L"tabs")->AsInterface(L"TabLayoutUI"));
    ASSERT_TRUE(back && root && tabs);

    auto* shown = new LazyPart(L"shown_content");
    ASSERT_TRUE(root->AppendItem(shown));
    EXPECT_EQ(1, shown->builds) << "shown when it asks: built at once";
    auto* hidden = new LazyPart(L"hidden_content");
    ASSERT_TRUE(back->AppendItem(hidden));
    // Behind a hidden tab, and behind a hidden container of its own inside it.
    auto* box = new CVerticalLayoutUI;
    box->PutVisible(false);
    ASSERT_TRUE(back->AppendItem(box));
    auto* nested = new LazyPart(L"nested_content");
    ASSERT_TRUE(box->AppendItem(nested));
    auto* dropped = new LazyPart(L"dropped_content");
    ASSERT_TRUE(back->AppendItem(dropped));
    ASSERT_TRUE(back->DeleteItem(dropped));
    UiTest::PumpPending(50);
    EXPECT_EQ(0, hidden->builds);
    EXPECT_FALSE(Named(window, L"hidden_content"));

    ASSERT_TRUE(tabs->SelectItem(0));
    EXPECT_EQ(1, hidden->builds) << "built inside the selection";
    EXPECT_TRUE(Named(window, L"hidden_content"));
    EXPECT_EQ(0, nested->builds) << "its own container is still hidden";
    box->PutVisible(true);
    EXPECT_EQ(1, nested->builds);
    EXPECT_FALSE(Named(window, L"dropped_content")) << "a removed part is never built";

    ASSERT_TRUE(tabs->SelectItem(1));
    ASSERT_TRUE(tabs->SelectItem(0));
    EXPECT_EQ(1, hidden->builds) << "built once";
    EXPECT_EQ(1, shown->builds);
    DestroyWindow(window.Handle());
}

TEST_F(Repaint, ALayoutDocumentAnswersWhatItsBuiltControlsShow) {
    const LayoutFile layout(R"(<?xml version="1.0" encoding="utf-8"?>
<Window>
  <VerticalLayout name="top">
    <VerticalLayout name="list" userdata="8"><Button/><Button/><Label/></VerticalLayout>
    <Button name="off" visible="false"/>
    <Button name="on" visible="true" normalimage="n.png" pushedimage="p.png"/>
    <TabLayout selectedid="1"><Label name="tab0"/><Label name="tab1"/></TabLayout>
    <TabLayout><Label name="first"/><Label name="second"/></TabLayout>
    <Label name="Twice" userdata="1"/><Label name="twice" userdata="2"/>
  </VerticalLayout>
</Window>)", L"doc.xml");
    std::optional<UiLayoutDocument> document = UiLayoutDocument::Read(layout.Path());
    ASSERT_TRUE(document);
    TestWindow window(layout.Path());
    ASSERT_TRUE(window.Open());
    for (const wchar_t* name : {L"list", L"off", L"on", L"tab0", L"tab1", L"first", L"second", L"twice", L"top"}) {
        CControlUI* control = Named(window, name);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->FetchUserData(), document->UserData(name));
        EXPECT_EQ(control->FetchVisible(), document->Visible(name));
        auto* container = static_cast<CContainerUI*>(control->AsInterface(L"ContainerUI"));
        EXPECT_EQ(container ? container->ItemCount() : 0, document->ChildCount(name));
    }
    auto* on = static_cast<CButtonUI*>(Named(window, L"on")->AsInterface(L"ButtonUI"));
    EXPECT_EQ(on->FetchNormalImage(), *document->Attribute(L"on", L"normalimage"));
    EXPECT_FALSE(document->Find(L"absent"));
    EXPECT_FALSE(document->Visible(L"absent"));
    EXPECT_EQ(0, document->ChildCount(L"absent"));
    DestroyWindow(window.Handle());

    // Built from the document read before, as from the file.
    UiLayoutBuilder builder;
    CControlUI* built = builder.Build(*document, nullptr, nullptr);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->FetchName(), L"top");
    delete built;
    EXPECT_FALSE(UiLayoutDocument::Read(layout.Folder() + L"missing.xml"));
}

}  // namespace
