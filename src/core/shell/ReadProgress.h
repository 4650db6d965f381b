#pragma once
// The box shown while a worker talks to the devices; it closes itself on the worker's end message
// and tells the main window when it goes, however it was closed.
#include "toolkit/UiToolkit.h"

class MainFrame;

class ReadProgress final : public WindowImplBase {
public:
    static constexpr wchar_t kLayoutFile[] = L"XML\\ProgressBox.xml";
    explicit ReadProgress(MainFrame& owner) : owner_(owner) {}

protected:
    const wchar_t* ClassNameToRegister() const override { return L"ReadProgress"; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterFinalMessage(HWND window) override;
    void OnLayoutReady() override;
    UiString LayoutFileName() override { return kLayoutFile; }

private:
    MainFrame& owner_;
};
