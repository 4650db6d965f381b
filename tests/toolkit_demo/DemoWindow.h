#pragma once
// The toolkit demo's one window: every control class in a dark device-utility page.
#include "toolkit/UiToolkit.h"

class DemoWindow : public WindowImplBase {
protected:
    const wchar_t* ClassNameToRegister() const override { return L"FwsToolkitDemo"; }
    UiString LayoutFileName() override { return L"XML\\demo.xml"; }
    void OnLayoutReady() override;
    void ReceiveNotification(UiNotification& n) override;
    void AfterFinalMessage(HWND window) override;

private:
    void ShowPage(const UiString& navName);
};
