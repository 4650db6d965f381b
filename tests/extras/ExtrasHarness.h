#pragma once
// The LED strip editor and the three rapid-fire panels in a window of their own over the real skin
// and the simulated devices: they share the window's manager as they share the main window's. The
// window only records the write requests; tests of what a request sends use the real 4217 page.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "toolkit/UiToolkit.h"
#include "../shell/ShellHarness.h"

namespace Extras {

// The libraries by chip suffix: "58k", "58k_Driver", "4217", "4219", "4230".
int SimCalls(const wchar_t* chip, const char* exportName);
std::vector<std::uint8_t> SimImage(const wchar_t* chip);
void SetSimImage(const wchar_t* chip, const std::vector<std::uint8_t>& image);
void SimSetPresent(const wchar_t* chip, int present);
void SimFailExport(const wchar_t* chip, const char* exportName, int code, int count);

// Every mouse library in a fresh state folder at factory state, coming back at once (and without
// notifications) after the writes that re-enumerate it.
class FreshDevices {
public:
    FreshDevices();
    ~FreshDevices();
    const std::wstring& Folder() const { return scratch_.Path(); }

private:
    TestSupport::ScratchDir scratch_{L"extras"};
};

// Fills the chip's record from its device as the page's load does (the parts used here).
void LoadRecord4217();
void LoadRecord4219();
void LoadRecord4230();

using ShellHarness::PumpUntil;

class HostWindow final : public WindowImplBase {
public:
    enum Tab { kLedEditor = 0, kFire4217 = 1, kFire4219 = 2, kFire4230 = 3 };

    HostWindow();
    ~HostWindow() override;
    void ShowTab(Tab tab);
    CControlUI* Find(const std::wstring& name) { return UiTest::Find(Handle(), name); }
    template <class T>
    T* As(const std::wstring& name, const wchar_t* kind) {
        return UiTest::FindAs<T>(Handle(), name, kind);
    }
    // Write-request codes of "WRITE_4217DATA" seen, in order.
    std::vector<int> commands;

protected:
    const wchar_t* ClassNameToRegister() const override { return L"ExtrasHost"; }
    UiString SkinDirectory() override { return L""; }
    UiString LayoutFileName() override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;
    void ReceiveNotification(UiNotification& notification) override;
};

// Types into an edit as the user does and leaves it (its "killfocus" follows).
void TypeAndLeave(HostWindow& host, const std::wstring& edit, const std::wstring& text);
// Answers the colour picker that the next click opens with red, green, blue and OK.
void AnswerColourPicker(int red, int green, int blue);

}  // namespace Extras
