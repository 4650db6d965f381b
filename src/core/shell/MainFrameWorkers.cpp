// The busy rule, the two worker threads and the end-of-work message.
#include "core/shell/MainFrame.h"

#include "core/shell/ReadProgress.h"
#include "core/shell/ShellMessages.h"
#include "core/system/SystemMouseSettings.h"
#include "pages/CDialogKeySetting.h"
#include "pages/CDialogMouse4217Setting.h"
#include "pages/CDialogMouse4219Setting.h"
#include "pages/CDialogMouse4230Setting.h"
#include "pages/CDialogMouse58KDriverSetting.h"
#include "pages/CDialogMouse58KSetting.h"

#include <memory>

WorkerBlock MainFrame::MakeWorkerBlock(int selector, int code) const {
    WorkerBlock block;
    block.window = Handle();
    block.code = code;
    const bool all = selector == kAllPages;
    if (all || selector == kKeyboardPage) block.pages.keyboard = pages_.keyboard;
    if (all || selector == kPage58K) block.pages.mouse58K = pages_.mouse58K;
    if (all || selector == kPage4217) block.pages.mouse4217 = pages_.mouse4217;
    if (all || selector == kPage4219) block.pages.mouse4219 = pages_.mouse4219;
    if (all || selector == kPage4230) block.pages.mouse4230 = pages_.mouse4230;
    if (all || selector == kPage58KDriver) block.pages.mouse58KDriver = pages_.mouse58KDriver;
    return block;
}

void MainFrame::OnWriteRequest(int selector, LPARAM code) {
    // A request while a worker runs is dropped; the page's record keeps the value for a later write.
    if (IsBusy()) return;
    StartWorker(selector, WriteThreadProc, static_cast<int>(code));
}

void MainFrame::StartWorker(int selector, LPTHREAD_START_ROUTINE threadProc, int code) {
    auto block = std::make_unique<WorkerBlock>(MakeWorkerBlock(selector, code));
    HANDLE thread = CreateThread(nullptr, 0, threadProc, block.get(), CREATE_SUSPENDED, nullptr);
    if (!thread) {
        OutputDebugStringW(L"worker thread not created\n");
        return;
    }
    block.release();   // the worker owns it now
    workerRunning_ = true;
    SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST);
    ResumeThread(thread);
    CloseHandle(thread);
    // Building the box takes a few ms, so the device work starts first. The worker's end message waits in
    // this thread's queue until the box is open, so the box still closes on it.
    OpenProgressBox();
}

void MainFrame::OpenProgressBox() {
    if (progressBox_) return;
    auto* box = new ReadProgress(*this);
    if (!box->CreateNativeWindow(Handle(), L"", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, 0, 0, 544, 394)) {
        OutputDebugStringW(L"progress box not created\n");
        delete box;
        return;
    }
    box->CenterOnOwner();
    progressBox_ = box;
}

void MainFrame::CloseProgressBox(WPARAM wParam, LPARAM lParam) {
    if (!progressBox_) return;
    PostMessageW(progressBox_->Handle(), MSG_UPDATE_PROFILE, wParam, lParam);
    progressBox_ = nullptr;
}

DWORD WINAPI MainFrame::ReadAllThreadProc(void* param) {
    std::unique_ptr<WorkerBlock> block(static_cast<WorkerBlock*>(param));
    PostMessageW(block->window, MSG_WORKER_START, 0, kWorkerStartParam);
    ReadSystemMouseSettings();
    if (block->pages.keyboard) block->pages.keyboard->LoadFromDevice();
    if (block->pages.mouse58K) block->pages.mouse58K->LoadFromDevice();
    if (block->pages.mouse58KDriver) block->pages.mouse58KDriver->LoadFromDevice();
    if (block->pages.mouse4217) block->pages.mouse4217->LoadFromDevice();
    if (block->pages.mouse4219) block->pages.mouse4219->LoadFromDevice();
    if (block->pages.mouse4230) block->pages.mouse4230->LoadFromDevice();
    PostMessageW(block->window, MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
    return 0;
}

DWORD WINAPI MainFrame::WriteThreadProc(void* param) {
    std::unique_ptr<WorkerBlock> block(static_cast<WorkerBlock*>(param));
    PostMessageW(block->window, MSG_WORKER_START, 0, kWorkerStartParam);
    if (block->pages.keyboard) block->pages.keyboard->WriteAllToDevice();
    if (block->pages.mouse58K) block->pages.mouse58K->ExecuteDeviceCommand(block->code);
    if (block->pages.mouse58KDriver) block->pages.mouse58KDriver->ExecuteDeviceCommand(block->code);
    if (block->pages.mouse4217) block->pages.mouse4217->ExecuteDeviceCommand(block->code);
    if (block->pages.mouse4219) block->pages.mouse4219->ExecuteDeviceCommand(block->code);
    if (block->pages.mouse4230) block->pages.mouse4230->ExecuteDeviceCommand(block->code);
    PostMessageW(block->window, MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
    return 0;
}

void MainFrame::OnUpdateProfile(WPARAM wParam, LPARAM lParam) {
    if (pendingDeviceUpdates_ > 0) {
        // Posted by device handling before the running worker (if any) started: FIFO order puts
        // it ahead of the worker's own end message, so it must not end the worker's busy state.
        --pendingDeviceUpdates_;
    } else {
        workerRunning_ = false;
        CloseProgressBox(wParam, lParam);
    }
    RaiseQueued(L"Update_Profile");
    if (workerRunning_) return;
    if (closeDeferred_) {
        closeDeferred_ = false;
        CloseWithCode(static_cast<UINT>(deferredCloseCode_));
        return;
    }
    if (recheckDeferred_) {
        recheckDeferred_ = false;
        RecheckDevices();
    }
    if (arrivalDeferred_) {
        arrivalDeferred_ = false;
        OnDeviceArrival();
    }
}

bool MainFrame::OnClose(WPARAM code) {
    // The worker is calling into the pages: closing now would destroy them under it.
    if (!workerRunning_) return false;
    closeDeferred_ = true;
    deferredCloseCode_ = code;
    return true;
}
