#pragma once
// A window holding one step list as a macro page does, over the program skin: it makes the list
// for the "MacroList" tag, opens the pop-up menu on the list's "menu" as the pages do, and keeps
// every notification it receives.
#include <functional>
#include <string>
#include <vector>

#include "../toolkit_controls/LayoutWindow.h"
#include "macro/list/MacroListUI.h"
#include "toolkit/UiToolkit.h"

namespace MacroListTest {

// Caption shapes of the step rows: "{x 4}{i Image\macroicons.png 18 <icon>}{x 4}<text>".
UiString Caption(int icon, const UiString& text);

struct Notice {
    UiString type;
    CControlUI* sender = nullptr;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool duringClick = false;   // delivered inside a UiTest::Click of the test
};

class MacroListHost final : public WindowImplBase {
public:
    MacroListHost();
    ~MacroListHost() override;

    MacroListUI* List();
    Picture Render() { return RenderWindow(Manager(), Handle()); }
    // Clicks with duringClick set on the notices delivered meanwhile.
    bool Click(CControlUI* control, bool right = false);
    // The notices of that type, in order.
    std::vector<Notice> NoticesOf(const std::wstring& type) const;

    std::vector<Notice> notices;
    std::function<void(UiNotification&)> onNotify;

protected:
    const wchar_t* ClassNameToRegister() const override { return L"MacroListHost"; }
    UiString SkinDirectory() override { return L""; }
    UiString LayoutFileName() override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;
    void ReceiveNotification(UiNotification& notification) override;

private:
    bool clicking_ = false;
    POINT cursorBefore_{};
};

// Pumps until `done` holds or the time is up; the final value of `done`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 5000);

}  // namespace MacroListTest
