// The busy rule, the two worker threads and the end-of-work message.
#include "core/shell/MainFrame.h"

#include "core/shell/BoxPlacement.h"
#include "core/shell/ReadProgress.h"
#include "core/shell/ShellMessages.h"
#include "core/system/SystemMouseSettings.h"

#include <utility>

namespace {

constexpr unsigned kEveryPage = ((1u << kPageSlots) - 1) & ~1u;

unsigned PageMaskOf(int selector) {
    if (selector == kAllPages) return kEveryPage;
    return selector > kAllPages && selector < kPageSlots ? 1u << selector : 0;
}

}  // namespace

WorkerBlock MainFrame::MakeWorkerBlock(unsigned pageMask, int code) const {
    WorkerBlock block;
    block.window = Handle();
    block.code = code;
    block.closePending = closePending_;
    block.frame = const_cast<MainFrame*>(this);
    block.frameAlive = alive_;
    for (int slot = 1; slot < kPageSlots; ++slot) {
        if (pageMask & (1u << slot)) block.pages[slot] = pages_[slot];
    }
    return block;
}

bool MainFrame::WorkerServes(int selector) const {
    return workerRunning_ && (workerPages_ & PageMaskOf(selector)) != 0;
}

bool MainFrame::WorkerServesShownPage() const {
    for (int slot = kAllPages + 1; slot < kPageSlots; ++slot)
        if (pageControls_[slot] && pageControls_[slot]->FetchShown() && WorkerServes(slot)) return true;
    return false;
}

bool MainFrameWorkerServes(const CWindowWnd& window, int selector) {
    const auto* frame = dynamic_cast<const MainFrame*>(&window);
    return frame && frame->WorkerServes(selector);
}

void MainFrame::OnWriteRequest(int selector, LPARAM code) {
    // A request while a worker runs is dropped; the page's record keeps the value for a later write.
    if (IsBusy()) return;
    StartWorker(selector, WriteThreadProc, static_cast<int>(code));
}

void MainFrame::StartWorker(int selector, LPTHREAD_START_ROUTINE threadProc, int code) {
    StartWorkerFor(PageMaskOf(selector), threadProc, code);
}

// "windowinit" comes inside the window's first paint, before the drawing: a box made there would keep the
// drawing waiting behind its making (a window and its layout, a few ms) and its showing, with a hole where the
// box is to be until both are drawn.
void MainFrame::StartReadOnWindowInit(int code) {
    StartWorkerFor(PageMaskOf(kAllPages), ReadAllThreadProc, code, BoxShows::AfterFirstDrawing);
}

void MainFrame::StartWorkerFor(unsigned pageMask, LPTHREAD_START_ROUTINE threadProc, int code, BoxShows boxShows) {
    if (workerRunning_) {
        // Two workers at once would end each other's busy state; a reload waits for this one.
        if (threadProc == ReadAllThreadProc) queuedReads_ |= pageMask;
        return;
    }
    if (closePending_->load()) return;
    auto block = std::make_unique<WorkerBlock>(MakeWorkerBlock(pageMask, code));
    // A small stack: under Wine a thread's whole stack counts in the working set, and the loaders and
    // dispatchers keep their buffers on the heap.
    constexpr SIZE_T kWorkerStackBytes = 512 * 1024;
    HANDLE thread = CreateThread(nullptr, kWorkerStackBytes, threadProc, block.get(),
                                 CREATE_SUSPENDED | STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread) {
        OutputDebugStringW(L"worker thread not created\n");
        return;
    }
    block.release();   // the worker owns it now
    workerRunning_ = true;
    workerPages_ = pageMask;
    SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST);
    ResumeThread(thread);
    CloseHandle(thread);
    // Building the box takes a few ms, so the device work starts first. The worker's end message waits in
    // this thread's queue until the box is open, so the box still closes on it.
    if (boxShows == BoxShows::AtOnce) OpenProgressBox();
    else PostMessageW(Handle(), kOpenProgressBoxMessage, 0, 0);
}

// A page the read worker has read is served no more: its record is the UI thread's again and the page
// shows its values in its normal look while the worker reads the others. The window still takes no input
// until the worker's end (the box is open), so nothing the user sees can differ from what was sent.
void MainFrame::ReleasePage(int slot) {
    if (!workerRunning_ || slot <= kAllPages || slot >= kPageSlots) return;
    workerPages_ &= ~(1u << slot);
    if (pages_[slot].page) pages_[slot].page->ReleasedByWorker();
}

void MainFrame::RunQueuedReads() {
    const unsigned queued = queuedReads_;
    queuedReads_ = 0;
    if (queued) StartWorkerFor(queued, ReadAllThreadProc, 0);
}

// One opened after the first drawing is opened by a message posted when the worker started, which this
// thread takes once that paint has returned; its worker may have ended by then (all of it done at once,
// its end message first), and it is not opened. The busy state is the worker's running, box or not.
void MainFrame::OnOpenProgressBoxMessage() {
    if (workerRunning_) OpenProgressBox();
}

void MainFrame::OpenProgressBox() {
    if (progressBox_) return;
    auto* box = new ReadProgress(*this);
    // Built where it is centred, so neither the box's own placing nor the centring below moves it again.
    constexpr SIZE kBoxSize{544, 394};
    RECT place{0, 0, kBoxSize.cx, kBoxSize.cy};
    CentredOverOwner(Handle(), kBoxSize, place);
    if (!box->CreateNativeWindow(Handle(), L"", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, place.left, place.top,
                                 kBoxSize.cx, kBoxSize.cy)) {
        OutputDebugStringW(L"progress box not created\n");
        delete box;
        return;
    }
    box->CenterOnOwner();
    progressBox_ = box;
    // As under a modal box: nothing the user does reaches the pages until the worker has ended (this thread
    // takes no input before the box is shown; disabled once the box has taken the activation, the window has
    // no focus left to give up). A modal box of its own (a picker open during an arrival) keeps the window
    // disabled after it.
    enableAfterWorker_ = EnableWindow(Handle(), FALSE) == 0;
}

void MainFrame::ForgetProgressBox(const ReadProgress* box) {
    if (progressBox_ == box) progressBox_ = nullptr;
}

void MainFrame::CloseProgressBox(WPARAM wParam, LPARAM lParam) {
    if (!progressBox_) return;
    PostMessageW(progressBox_->Handle(), MSG_UPDATE_PROFILE, wParam, lParam);
    progressBox_ = nullptr;
}

void MainFrame::EndWorker(WPARAM wParam, LPARAM lParam) {
    workerRunning_ = false;
    workerPages_ = 0;
    // Enabled before the box goes, so the activation comes back to this window.
    if (std::exchange(enableAfterWorker_, false)) EnableWindow(Handle(), TRUE);
    CloseProgressBox(wParam, lParam);
}

DWORD WINAPI MainFrame::ReadAllThreadProc(void* param) {
    std::unique_ptr<WorkerBlock> block(static_cast<WorkerBlock*>(param));
    PostMessageW(block->window, MSG_WORKER_START, 0, kWorkerStartParam);
    TakeSystemMouseSettingsReadAhead();
    for (int slot = 1; slot < kPageSlots; ++slot) {
        // A pending close stops the reading at the next page; the window closes on the end message.
        if (block->closePending->load()) break;
        ShellPage* page = block->pages[slot].page;
        if (!page) continue;
        page->LoadFromDevice();
        // After the closures the load posted, so the page is handed back once it has shown what it read.
        CPaintManagerUI::PostToUiThread([frame = block->frame, alive = block->frameAlive, slot] {
            if (!alive.expired()) frame->ReleasePage(slot);
        });
    }
    PostMessageW(block->window, MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
    return 0;
}

DWORD WINAPI MainFrame::WriteThreadProc(void* param) {
    std::unique_ptr<WorkerBlock> block(static_cast<WorkerBlock*>(param));
    PostMessageW(block->window, MSG_WORKER_START, 0, kWorkerStartParam);
    // A write in progress completes even when a close is pending.
    for (const WorkerPage& page : block->pages) {
        if (!page.page) continue;
        if (page.write) page.write(*page.page, block->code);
        else page.page->ExecuteDeviceCommand(block->code);
    }
    PostMessageW(block->window, MSG_UPDATE_PROFILE, 0, kUpdateProfileParam);
    return 0;
}

void MainFrame::OnUpdateProfile(WPARAM wParam, LPARAM lParam) {
    if (pendingDeviceUpdates_ > 0) {
        // Posted by device handling before the running worker (if any) started: FIFO order puts
        // it ahead of the worker's own end message, so it must not end the worker's busy state.
        --pendingDeviceUpdates_;
    } else {
        EndWorker(wParam, lParam);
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
    RunQueuedReads();
}

bool MainFrame::OnClose(WPARAM code) {
    // The worker is calling into the pages: closing now would destroy them under it. A read worker
    // stops soon; a write completes.
    if (!workerRunning_) return false;
    closePending_->store(true);
    closeDeferred_ = true;
    deferredCloseCode_ = code;
    return true;
}
