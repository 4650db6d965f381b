#include "core/shell/MainFrame.h"

#include "core/data/AppPaths.h"
#include "core/input/RawInputDispatcher.h"
#include "core/shell/ControlLookup.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/ReadProgress.h"
#include "core/shell/ScreenScaling.h"

#include <dbt.h>

MainFrame::MainFrame(PageCatalog catalog) : catalog_(catalog) {
    ReadAhead(catalog_);
    if (!EnsureMacroDataDirectory()) OutputDebugStringW(L"macro data directory not created\n");
}

void MainFrame::ReadAhead(PageCatalog catalog) {
    UiLayoutBuilder::Prefetch(kLayoutFile);
    for (const PageKind& kind : catalog)
        if (kind.readAhead) kind.readAhead();
    UiLayoutBuilder::Prefetch(ReadProgress::kLayoutFile);
}

MainFrame::~MainFrame() {
    PostQuitMessage(0);
}

void MainFrame::AfterFinalMessage(HWND window) {
    WindowImplBase::AfterFinalMessage(window);
    delete this;
}

CControlUI* MainFrame::MakeCustomControl(const wchar_t* tag) {
    for (const PageKind& kind : catalog_) {
        if (!UiEqualsNoCase(tag, kind.tag)) continue;
        // A catalog slot out of range, or taken by an earlier tag, makes no page.
        if (kind.selector <= kAllPages || kind.selector >= kPageSlots || pages_[kind.selector].page) return nullptr;
        const MadePage made = kind.make(*this);
        if (!made.control || !made.page) return made.control;
        pages_[kind.selector] = {made.page, kind.write};
        pageControls_[kind.selector] = made.control;
        return made.control;
    }
    return nullptr;
}

ShellPage* MainFrame::Page(int selector) const {
    return selector > kAllPages && selector < kPageSlots ? pages_[selector].page : nullptr;
}

CControlUI* MainFrame::PageControl(int selector) const {
    return selector > kAllPages && selector < kPageSlots ? pageControls_[selector] : nullptr;
}

void MainFrame::OnLayoutReady() {
    const int scale = ScalePercentForScreenWidth(GetSystemMetrics(SM_CXFULLSCREEN));
    if (scale != 100) CPaintManagerUI::PutDpiForAll(scale);
    ApplyStartLanguage();
    RememberLanguageFonts();
    ReadPollSettings(Manager());
    CenterOnOwner();
    // Attached now, so key captures, macro pages and editors share this window's one dispatcher; fed by this
    // window's own procedure, so no subclassing library is loaded at start.
    RawInputDispatcher::OfOwnProcedure(Handle());
    ShowOrHide(true, true);
    // The first drawing waits a little for the read "windowinit" starts to hand back the page on show, so it
    // draws the device's values at once; a slow device gets the page drawn after the wait and again once read.
    constexpr DWORD kFirstDrawingWaitMs = 40;
    Manager().HoldFirstDrawingUntil([this] { return !WorkerServesShownPage(); }, kFirstDrawingWaitMs);
    ReadDeviceIds(Manager());
    RegisterHidNotification();
}

void MainFrame::RegisterHidNotification() {
    // The published HID device-interface class.
    static const GUID kHidInterfaceClass = {0x4D1E55B2, 0xF16F, 0x11CF, {0x88, 0xCB, 0x00, 0x11, 0x11, 0x00, 0x00, 0x30}};
    DEV_BROADCAST_DEVICEINTERFACE_W filter{};
    filter.dbcc_size = sizeof(filter);
    filter.dbcc_devicetype = DBT_DEVTYP_DEVICEINTERFACE;
    filter.dbcc_classguid = kHidInterfaceClass;
    deviceNotification_ = RegisterDeviceNotificationW(Handle(), &filter, DEVICE_NOTIFY_WINDOW_HANDLE);
    if (!deviceNotification_) OutputDebugStringW(L"HID notification not registered\n");
}

void MainFrame::ReceiveNotification(UiNotification& notification) {
    const UiString& type = notification.type;
    static const struct { const wchar_t* notice; int selector; } kWriteRequests[] = {
        {L"WRITE_832DATA", kKeyboardPage}, {L"WRITE_58KDATA", kPage58K},   {L"WRITE_58K_DRIVER_DATA", kPage58KDriver},
        {L"WRITE_4217DATA", kPage4217},    {L"WRITE_4230DATA", kPage4230}, {L"WRITE_4219DATA", kPage4219},
    };
    for (const auto& request : kWriteRequests) {
        if (UiEqualsNoCase(type, request.notice)) {
            OnWriteRequest(request.selector, notification.lParam);
            return;
        }
    }
    if (UiEqualsNoCase(type, L"windowinit")) {
        StartReadOnWindowInit(static_cast<int>(notification.lParam));
        return;
    }
    CControlUI* sender = notification.sender;
    if (!sender) return;
    const UiString& name = sender->FetchName();
    if (UiEqualsNoCase(type, L"click")) {
        if (UiEqualsNoCase(name, L"closebtn")) {
            CloseWithCode(1);
        } else if (UiEqualsNoCase(name, L"minbtn")) {
            SendMessageW(Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
        } else {
            OnLanguageItemClick(sender);
        }
    } else if (UiEqualsNoCase(type, L"itemselect")) {
        if (UiEqualsNoCase(name, L"device_combo")) OnDeviceComboChoice(sender);
        else if (UiEqualsNoCase(name, L"language_combo")) OnLanguageComboChoice(sender);
    }
}

void MainFrame::OnDeviceComboChoice(CControlUI* combo) {
    auto* owner = static_cast<IListOwnerUI*>(combo->AsInterface(L"IListOwner"));
    auto* tabs = LookupAs<CTabLayoutUI>(Manager(), L"tab_switch", L"TabLayoutUI");
    if (owner && tabs) tabs->SelectItem(owner->PickedIndex());
}

void MainFrame::RaiseQueued(const wchar_t* type) {
    Manager().RaiseNotify(nullptr, type, 0, 0, true);
}
