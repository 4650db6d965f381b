#include "MacroListHost.h"

#include <gtest/gtest.h>

#include "macro/list/MacroControls.h"
#include "macro/menu/CMenuWndEx.h"
#include "support/TestSupport.h"

namespace MacroListTest {
namespace {

// The program skin and its English texts for the whole run (the toolkit's instance is the layout
// window's environment).
class SkinEnvironment : public testing::Environment {
public:
    void SetUp() override {
        CPaintManagerUI::PutResourcePath(TestSupport::DistDir() + L"res\\Skin\\");
        EXPECT_TRUE(UiResourceStore::LoadLanguageTable(L"Languages\\English.xml"));
    }
};

[[maybe_unused]] testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new SkinEnvironment);

}  // namespace

UiString Caption(int icon, const UiString& text) {
    return L"{x 4}{i Image\\macroicons.png 18 " + std::to_wstring(icon) + L"}{x 4}" + text;
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > timeoutMs) return done();
        UiTest::PumpPending(5);
    }
    return true;
}

MacroListHost::MacroListHost() {
    GetCursorPos(&cursorBefore_);
    CreateNativeWindow(nullptr, L"Macro steps", WS_POPUP | WS_VISIBLE, WS_EX_APPWINDOW, 40, 40, 520, 600);
    UiTest::PumpPending(20);
}

MacroListHost::~MacroListHost() {
    if (Handle() && IsWindow(Handle())) DestroyWindow(Handle());
    // Tests that open a menu move the real pointer; the windows of later tests expect it back.
    SetCursorPos(cursorBefore_.x, cursorBefore_.y);
    UiTest::PumpPending(10);
}

UiString MacroListHost::LayoutFileName() {
    return TestSupport::SourceDir() + L"tests\\macro_list\\fixtures\\MacroListHost.xml";
}

CControlUI* MacroListHost::MakeCustomControl(const wchar_t* tag) { return MakeMacroControl(tag); }

MacroListUI* MacroListHost::List() {
    return dynamic_cast<MacroListUI*>(UiTest::Find(Handle(), L"Macro_Content_list_4217"));
}

void MacroListHost::ReceiveNotification(UiNotification& n) {
    if (UiEqualsNoCase(n.type, L"mouseenter") || UiEqualsNoCase(n.type, L"mouseleave") ||
        UiEqualsNoCase(n.type, L"setfocus") || UiEqualsNoCase(n.type, L"killfocus") ||
        UiEqualsNoCase(n.type, L"windowinit")) {
        return;
    }
    notices.push_back({n.type, n.sender, n.wParam, n.lParam, clicking_});
    // As a page does: the list's right click opens its menu at the pointer.
    if (UiEqualsNoCase(n.type, L"menu") && n.sender) {
        POINT at = n.ptMouse;
        ClientToScreen(Handle(), &at);
        (new CMenuWndEx())->Popup(n.sender, at.x, at.y);
    }
    if (onNotify) onNotify(n);
}

bool MacroListHost::Click(CControlUI* control, bool right) {
    clicking_ = true;
    const bool clicked = UiTest::Click(control, right);
    clicking_ = false;
    return clicked;
}

std::vector<Notice> MacroListHost::NoticesOf(const std::wstring& type) const {
    std::vector<Notice> found;
    for (const Notice& n : notices)
        if (n.type == type) found.push_back(n);
    return found;
}

}  // namespace MacroListTest
