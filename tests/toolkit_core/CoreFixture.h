#pragma once
// Shared fixture of the core toolkit tests: a layout written to a scratch folder, a test window built from it
// that records what it receives, and small custom controls that log their initialisation.
#include <functional>
#include <string>
#include <vector>

#include "toolkit/UiToolkit.h"
#include "support/TestSupport.h"

namespace CoreTest {

// Starts the toolkit once per process (instance, message window).
void StartToolkit();

// Everything the test window and its custom controls log, in order.
std::vector<std::wstring>& Log();

// A control that logs "hook:<name>" from its InitialisationHook.
class ProbeControl : public CControlUI {
public:
    void InitialisationHook() override;
};

// A page container that logs its hook like ProbeControl and registers as a listener of the manager.
class ProbePage : public CVerticalLayoutUI, public INotifyUI {
public:
    void InitialisationHook() override;
    void ReceiveNotification(UiNotification& n) override;
    std::vector<std::wstring> received;
};

class TestWindow : public WindowImplBase {
public:
    explicit TestWindow(std::wstring layoutPath, const wchar_t* className = L"FwsCoreTestWindow")
        : layout_(std::move(layoutPath)), className_(className) {}

    // Creates the window (hidden unless `show`), owned by `owner`.
    bool Open(HWND owner = nullptr, bool show = true);

    std::vector<std::wstring> notifications;            // "type:sender name"
    std::function<void(UiNotification&)> onNotify;      // runs after logging
    HWND handleSeenByCustomTag = nullptr;
    bool visibleAtLayoutReady = true;

protected:
    const wchar_t* ClassNameToRegister() const override { return className_; }
    UiString LayoutFileName() override { return layout_; }
    UiString SkinDirectory() override { return L""; }
    void OnLayoutReady() override;
    void ReceiveNotification(UiNotification& n) override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;

private:
    std::wstring layout_;
    const wchar_t* className_;
};

// A scratch folder holding one layout file; Path() is the file.
class LayoutFile {
public:
    explicit LayoutFile(const std::string& xml, const std::wstring& name = L"layout.xml");
    const std::wstring& Path() const { return path_; }
    const std::wstring& Folder() const { return dir_.Path(); }

private:
    TestSupport::ScratchDir dir_;
    std::wstring path_;
};

// "type:sender name" of a notification.
std::wstring Describe(const UiNotification& n);

}  // namespace CoreTest
