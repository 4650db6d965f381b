#pragma once
// The box shown while a worker talks to the devices; it closes itself on the worker's end message
// and tells the main window when it goes, however it was closed.
#include "toolkit/UiToolkit.h"

class MainFrame;

class ReadProgress final : public WindowImplBase {
public:
    explicit ReadProgress(MainFrame& owner) : owner_(owner) {}

protected:
    const wchar_t* ClassNameToRegister() const override { return L"ReadProgress"; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterFinalMessage(HWND window) override;
    void OnLayoutReady() override;
    UiString LayoutFileName() override { return L"XML\\ProgressBox.xml"; }

private:
    MainFrame& owner_;
};
