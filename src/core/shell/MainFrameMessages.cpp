// The main window's own messages: device changes, the private messages, the deferred close.
#include "core/shell/MainFrame.h"

#include "core/data/DeviceSettings.h"
#include "core/device/DLLFunctionManager.h"
#include "core/input/RawInputDispatcher.h"
#include "core/shell/ChipOpen.h"
#include "core/shell/ShellMessages.h"
#include "core/system/SystemMouseSettings.h"

#include <dbt.h>

namespace {

const wchar_t* NoticeOfMessage(UINT message) {
    switch (message) {
    case MSG_READ_832DATA: return L"READ_832DATA";
    case MSG_READ_58KDATA: return L"READ_58KDATA";
    case MSG_READ_4217DATA: return L"READ_4217DATA";
    case MSG_READ_4219DATA: return L"READ_4219DATA";
    case MSG_READ_4230DATA: return L"READ_4230DATA";
    case MSG_READ_58K_DRIVER_DATA: return L"READ_58K_DRIVER_DATA";
    case MSG_832_CONNECT_ERROR: return Notice::Error832;
    case MSG_58K_CONNECT_ERROR: return Notice::Error58K;
    case MSG_4217_CONNECT_ERROR: return Notice::Error4217;
    case MSG_4219_CONNECT_ERROR: return Notice::Error4219;
    case MSG_4230_CONNECT_ERROR: return Notice::Error4230;
    case MSG_58K_DRIVER_CONNECT_ERROR: return Notice::Error58KDriver;
    default: return nullptr;
    }
}

}  // namespace

LRESULT MainFrame::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    RawInputDispatcher::OwnerMessage(Handle(), message, lParam);
    switch (message) {
    case WM_CREATE:
        // The libraries load, and the pointer settings the read worker begins with are read, while the
        // layout is built, not on the read worker "windowinit" starts. Not before the window: the window
        // system's start-up loads modules too, and would wait for them.
        DLLFunctionManager::LoadAhead();
        ReadSystemMouseSettingsAhead();
        break;
    case WM_NCLBUTTONDBLCLK:
        return 0;   // the caption never maximises the window
    case WM_DEVICECHANGE:
        OnDeviceChange(wParam, lParam);
        return TRUE;
    case WM_CLOSE:
        if (OnClose(wParam)) return 0;
        break;
    case kOpenProgressBoxMessage:
        OnOpenProgressBoxMessage();
        return 0;
    case MSG_UPDATE_PROFILE:
        OnUpdateProfile(wParam, lParam);
        break;
    default:
        if (const wchar_t* notice = NoticeOfMessage(message)) RaiseQueued(notice);
        break;
    }
    return WindowImplBase::DispatchWindowMessage(message, wParam, lParam);
}

void MainFrame::OnDeviceChange(WPARAM event, LPARAM header) {
    // Events such as DBT_DEVNODES_CHANGED carry no header at all.
    if (event != DBT_DEVICEARRIVAL && event != DBT_DEVICEREMOVECOMPLETE) return;
    const auto* broadcast = reinterpret_cast<const DEV_BROADCAST_HDR*>(header);
    if (!broadcast || broadcast->dbch_devicetype != DBT_DEVTYP_DEVICEINTERFACE) return;
    if (event == DBT_DEVICEARRIVAL) {
        if (workerRunning_) arrivalDeferred_ = true;
        else OnDeviceArrival();
    } else {
        if (workerRunning_) recheckDeferred_ = true;
        else RecheckDevices();
    }
}

void MainFrame::OnDeviceArrival() {
    unsigned loads = 0;
    for (int slot = 1; slot < kPageSlots; ++slot) {
        // A 4217 command that re-enumerates the device brings its own page back.
        if (slot == kPage4217 && DeviceResetPending_4217 != 0) continue;
        if (pages_[slot].page && pages_[slot].page->Connected != 1) loads |= 1u << slot;
    }
    // The loads run on a read worker, whose end message is the arrival's 1002.
    if (loads) StartWorkerFor(loads, ReadAllThreadProc, 0);
    else PostDeviceUpdate();
}

void MainFrame::RecheckDevices() {
    struct Check { ShellPage* page; Chip chip; UINT message; LPARAM param; DWORD pauseMs; };
    const Check checks[] = {
        {Page(kKeyboardPage), Chip::Keyboard832, MSG_832_CONNECT_ERROR, 50, 0},
        {Page(kPage58K), Chip::Mouse58K, MSG_58K_CONNECT_ERROR, 90, 0},
        {Page(kPage58KDriver), Chip::Mouse58KDriver, MSG_58K_DRIVER_CONNECT_ERROR, 90, 0},
        {Page(kPage4217), Chip::Mouse4217, MSG_4217_CONNECT_ERROR, 90, 100},
        {Page(kPage4219), Chip::Mouse4219, MSG_4219_CONNECT_ERROR, 95, 0},
        {Page(kPage4230), Chip::Mouse4230, MSG_4230_CONNECT_ERROR, 90, 0},
    };
    for (const Check& check : checks) {
        if (!check.page || check.page->Connected != 1) continue;
        if (OpenChipDevice(check.chip) == 0) continue;
        if (check.pauseMs) Sleep(check.pauseMs);
        PostMessageW(Handle(), check.message, 0, check.param);
    }
    PostDeviceUpdate();
}

void MainFrame::PostDeviceUpdate() {
    ++pendingDeviceUpdates_;
    PostMessageW(Handle(), MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
}
