#include "core/shell/MainFrame.h"

#include "core/data/AppPaths.h"
#include "core/input/RawInputDispatcher.h"
#include "core/keys/KeyCodes.h"
#include "core/shell/ControlLookup.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/LanguageState.h"
#include "core/shell/ScreenScaling.h"
#include "pages/CDialogKeySetting.h"
#include "pages/CDialogMouse4217Setting.h"
#include "pages/CDialogMouse4219Setting.h"
#include "pages/CDialogMouse4230Setting.h"
#include "pages/CDialogMouse58KDriverSetting.h"
#include "pages/CDialogMouse58KSetting.h"

#include <dbt.h>

MainFrame::MainFrame() {
    // The key tables follow the language the user chose here.
    UseCurrentLanguageName([] { return CurrentLanguageName; });
    if (!EnsureMacroDataDirectory()) OutputDebugStringW(L"macro data directory not created\n");
}

MainFrame::~MainFrame() {
    PostQuitMessage(0);
}

void MainFrame::AfterFinalMessage(HWND window) {
    WindowImplBase::AfterFinalMessage(window);
    delete this;
}

CControlUI* MainFrame::MakeCustomControl(const wchar_t* tag) {
    if (UiEqualsNoCase(tag, L"KeyboardPage")) return pages_.keyboard = new CDialogKeySetting(*this);
    if (UiEqualsNoCase(tag, L"MousePage58K")) return pages_.mouse58K = new CDialogMouse58KSetting(*this);
    if (UiEqualsNoCase(tag, L"MousePage58KDriver")) return pages_.mouse58KDriver = new CDialogMouse58KDriverSetting(*this);
    if (UiEqualsNoCase(tag, L"MousePage4217")) return pages_.mouse4217 = new CDialogMouse4217Setting(*this);
    if (UiEqualsNoCase(tag, L"MousePage4219")) return pages_.mouse4219 = new CDialogMouse4219Setting(*this);
    if (UiEqualsNoCase(tag, L"MousePage4230")) return pages_.mouse4230 = new CDialogMouse4230Setting(*this);
    return nullptr;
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
        StartWorker(kAllPages, ReadAllThreadProc, static_cast<int>(notification.lParam));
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
