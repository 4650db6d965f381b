#pragma once
// The program's modal message box: a text with OK and Cancel, run over an owner window.
//
//   if ((new WarrningMessage(&owner, UiResourceStore::LanguageTextById(L"*081")))->ShowMessageBox()) ...
#include "toolkit/UiToolkit.h"

class WarrningMessage final : public WindowImplBase {
public:
    WarrningMessage(CWindowWnd* owner, const UiString& text) : owner_(owner), text_(text) {}

    // Shows the box modally, deletes it and returns true when it was closed with OK.
    bool ShowMessageBox(int unused = 0);

protected:
    const wchar_t* ClassNameToRegister() const override { return L"MessageBox"; }
    void OnLayoutReady() override;
    UiString LayoutFileName() override { return L"XML\\MessageBox.xml"; }
    void ReceiveNotification(UiNotification& notification) override;

private:
    CWindowWnd* owner_;
    UiString text_;
};
