// The process-wide part of the paint manager: instance, paths, DPI, the UI-thread closure queue,
// deferred deletion of removed controls.
#include <chrono>
#include <memory>

#include "toolkit/core/CControlUI.h"
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiFontTable.h"
#include "toolkit/core/UiPaintBuffer.h"
#include "toolkit/core/UiToolkitState.h"
#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiResourceStore.h"
#include "toolkit/resources/UiTextLayer.h"
#include "toolkit/resources/UiTrace.h"
#include "toolkit/resources/UiXmlPrefetch.h"

namespace {

// Keeps the process-wide state behind UiToolkitGlobals and carries closures onto the UI thread.
// PostToUiThread queues a closure under the lock and posts one message to a hidden window, whose
// procedure runs the closure at the front. UiRunPendingClosures may run closures before their
// messages arrive, and closuresRunAhead then keeps queue and messages in step. Controls removed
// while something is being handled wait in pendingDelete. PutInstance must come first, because
// closures are dropped while there is no message window, and ShutdownToolkit returns the toolkit
// to that state.
constexpr UINT kRunClosureMessage = WM_APP + 1;
constexpr wchar_t kMessageWindowClass[] = L"FwsToolkitMessageWindow";

// Runs one queued closure per posted message, so closures keep their order among other posted messages.
LRESULT CALLBACK MessageWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kRunClosureMessage) return DefWindowProcW(window, message, wParam, lParam);
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    std::function<void()> closure;
    {
        std::lock_guard<std::mutex> hold(g.lock);
        // UiRunPendingClosures has already run the closure this message stood for, so the message
        // is only counted off. Running the front closure instead would let it overtake messages
        // posted before its own.
        if (g.closuresRunAhead > 0) {
            --g.closuresRunAhead;
            return 0;
        }
        if (g.closures.empty()) return 0;
        // Taken out under the lock but called after its release: a closure may call
        // PostToUiThread, which locks the same non-recursive mutex.
        closure = std::move(g.closures.front());
        g.closures.pop_front();
    }
    UiHandlingScope scope;
    closure();
    return 0;
}

}  // namespace

// Returns once a closure is queued or maxMs has passed, and dispatches no window messages
// meanwhile. The predicate also sees a closure queued before the wait began, whose notification
// found nobody waiting.
void UiAwaitClosures(DWORD maxMs) {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    std::unique_lock<std::mutex> hold(g.lock);
    g.closureQueued.wait_for(hold, std::chrono::milliseconds(maxMs), [&g] { return !g.closures.empty(); });
}

// Runs the closures queued at the time of the call. With three queued, closuresRunAhead rises to 3
// and their three messages later count it back to 0; a fourth posted by one of them runs when its
// own message arrives.
void UiRunPendingClosures() {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    std::size_t pending = 0;
    {
        std::lock_guard<std::mutex> hold(g.lock);
        pending = g.closures.size();
    }
    // Those posted meanwhile wait for their messages.
    for (; pending > 0; --pending) {
        std::function<void()> closure;
        {
            std::lock_guard<std::mutex> hold(g.lock);
            // A closure run by this loop can empty the queue, for example through a nested call or
            // ShutdownToolkit.
            if (g.closures.empty()) return;
            closure = std::move(g.closures.front());
            g.closures.pop_front();
            ++g.closuresRunAhead;
        }
        UiHandlingScope scope;
        closure();
    }
}

namespace {

HWND CreateMessageWindow(HINSTANCE instance) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = MessageWindowProc;
    wc.hInstance = instance;
    wc.lpszClassName = kMessageWindowClass;
    // The class stays registered after ShutdownToolkit destroys the window, so a later PutInstance
    // finds it existing and can go on.
    if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        UiTrace(L"cannot register the message window class");
        return nullptr;
    }
    HWND window = CreateWindowExW(0, kMessageWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance, nullptr);
    if (!window) UiTrace(L"cannot create the message window");
    return window;
}

// Signals the waiting SendToUiThread caller when the closure is gone: run, or dropped at shutdown.
class SignalOnRelease {
public:
    explicit SignalOnRelease(HANDLE event) : event_(event) {}
    ~SignalOnRelease() { SetEvent(event_); }
    SignalOnRelease(const SignalOnRelease&) = delete;
    SignalOnRelease& operator=(const SignalOnRelease&) = delete;

private:
    HANDLE event_;
};

}  // namespace

UiToolkitGlobals& UiToolkitGlobals::Get() {
    static UiToolkitGlobals globals;
    return globals;
}

void UiToolkitGlobals::FlushPendingDeletes() {
    UiToolkitGlobals& g = Get();
    // Destructors may queue further controls. Each round deletes a swapped-out batch, so the
    // vector being walked does not change, and the loop ends when a round adds nothing.
    while (!g.pendingDelete.empty()) {
        std::vector<CControlUI*> batch;
        batch.swap(g.pendingDelete);
        for (CControlUI* control : batch) delete control;
    }
}

// Run by the manager's destructor, so that no queued control outlives the manager it points to.
// The controls are gathered first and deleted afterwards, because a destructor that touched
// pendingDelete would disturb the erase in progress.
void UiToolkitGlobals::DropPendingDeletesOf(CPaintManagerUI* manager) {
    UiToolkitGlobals& g = Get();
    std::vector<CControlUI*> mine;
    std::erase_if(g.pendingDelete, [&](CControlUI* c) {
        if (c->FetchManager() != manager) return false;
        mine.push_back(c);
        return true;
    });
    for (CControlUI* control : mine) delete control;
}

// Makes the keys for control names, Default values and option groups, so lookups in those tables
// ignore case.
UiString UiUpperCase(const UiString& text) {
    UiString upper = text;
    if (!upper.empty()) CharUpperBuffW(upper.data(), static_cast<DWORD>(upper.size()));
    return upper;
}

void UiExpectUiThread([[maybe_unused]] const wchar_t* call) {
#ifndef NDEBUG
    const UiToolkitGlobals& g = UiToolkitGlobals::Get();
    // A zero uiThread means PutInstance has not run yet, and then no call is reported.
    if (g.uiThread && GetCurrentThreadId() != g.uiThread) UiTrace(std::wstring(call) + L" called off the UI thread");
#endif
}

// The calling thread becomes the UI thread. It must be the one that pumps messages, since a
// window's posted messages go to the thread that created it.
void CPaintManagerUI::PutInstance(HINSTANCE instance) {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    g.instance = instance;
    g.uiThread = GetCurrentThreadId();
    if (!g.messageWindow) g.messageWindow = CreateMessageWindow(instance);
}

HINSTANCE CPaintManagerUI::FetchInstance() { return UiToolkitGlobals::Get().instance; }

namespace {

UiString ModuleFolder(HINSTANCE instance) {
    UiString path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(instance, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A truncated path returns the full buffer size. A path of 300 characters fills the 260 of
        // MAX_PATH and returns 260, so the buffer doubles to 520 and the next call returns 300.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);   // truncated: a long path
    }
    const size_t slash = path.find_last_of(L"\\/");
    // The trailing separator is kept, so a file name can be appended directly: C:\App\run.exe
    // gives C:\App\.
    return slash == UiString::npos ? UiString() : path.substr(0, slash + 1);
}

}  // namespace

// Asked once per instance: GetModuleFileNameW takes the loader's lock, and a thread loading libraries
// meanwhile would hold up the caller for as long as it takes.
UiString CPaintManagerUI::InstancePath() {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    const HINSTANCE instance = g.instance;
    {
        std::lock_guard<std::mutex> hold(g.lock);
        if (!g.instancePath.empty() && g.instancePathOf == instance) return g.instancePath;
    }
    // Not under the lock: the loader's lock may be held by a thread that waits for this one.
    UiString folder = ModuleFolder(instance);
    std::lock_guard<std::mutex> hold(g.lock);
    // Two threads may both get here for the same instance; they store the same folder, so the
    // second write changes nothing.
    g.instancePath = folder;
    g.instancePathOf = instance;
    return folder;
}

void CPaintManagerUI::PutResourcePath(const UiString& path) {
    UiString folder = path;
    // Stored with a closing separator, skin becoming skin\, while an empty path stays empty.
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') folder += L'\\';
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    {
        std::lock_guard<std::mutex> hold(g.lock);
        g.resourcePath = folder;
    }
    UiSetResourcePathForStore(folder);
}

UiString CPaintManagerUI::FetchResourcePath() {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    std::lock_guard<std::mutex> hold(g.lock);
    return g.resourcePath;
}

void CPaintManagerUI::PumpMessagesUntilQuit() {
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

void CPaintManagerUI::ShutdownToolkit() {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> hold(g.lock);
        // Swapped out and destroyed after the lock is released, since destroying a closure runs
        // the destructors of what it captured. That also wakes SendToUiThread callers whose
        // closures never ran.
        dropped.swap(g.closures);
        g.closuresRunAhead = 0;   // their messages go with the message window
    }
    dropped.clear();
    UiToolkitGlobals::FlushPendingDeletes();
    UiClearImageCache();
    UiReleaseTextLayer();
    UiPaintBuffer::FreeShared();
    UiDropPrefetchedXml();
    UiFontTable::Shared().Clear();
    if (g.messageWindow) DestroyWindow(g.messageWindow);
    g.messageWindow = nullptr;
}

void CPaintManagerUI::PutDpiForAll(int percent) {
    if (percent <= 0) return;
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    // The exchange stores the new scale and yields the old one, so setting the same percentage
    // again costs no font rebuild or layout.
    if (g.dpiPercent.exchange(percent) == percent) return;
    UiFontTable::Shared().Recreate();
    // A copy, because ApplyDpi resizes windows, and code reacting to that may create a manager,
    // which adds itself to the list.
    const std::vector<CPaintManagerUI*> managers = g.managers;
    for (CPaintManagerUI* manager : managers) manager->ApplyDpi();
}

int CPaintManagerUI::FetchDpiPercent() { return UiToolkitGlobals::Get().dpiPercent.load(); }

void CPaintManagerUI::PostToUiThread(std::function<void()> closure) {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    std::lock_guard<std::mutex> hold(g.lock);
    if (!g.messageWindow) {
        UiTrace(L"PostToUiThread before PutInstance or after shutdown: closure dropped");
        return;
    }
    g.closures.push_back(std::move(closure));
    // Posted under the same lock as the push, so on failure the last element is still this closure
    // and pop_back removes the right one.
    if (!PostMessageW(g.messageWindow, kRunClosureMessage, 0, 0)) {
        UiTrace(L"PostMessageW to the message window failed: closure dropped");
        g.closures.pop_back();
        return;
    }
    g.closureQueued.notify_one();
}

void CPaintManagerUI::SendToUiThread(std::function<void()> closure) {
    // Waiting on the UI thread would block the thread that has to run the closure, so it is called
    // directly.
    if (IsUiThread()) {
        UiHandlingScope scope;
        closure();
        return;
    }
    HANDLE done = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!done) {
        UiTrace(L"SendToUiThread: CreateEventW failed");
        return;
    }
    {
        // The block ends this function's own share before the wait. The queued closure then holds
        // the last one, and the event is set when it is destroyed, whether it ran or was dropped.
        auto signal = std::make_shared<SignalOnRelease>(done);
        PostToUiThread([fn = std::move(closure), signal] { fn(); });
    }
    WaitForSingleObject(done, INFINITE);
    CloseHandle(done);
}

bool CPaintManagerUI::IsUiThread() { return GetCurrentThreadId() == UiToolkitGlobals::Get().uiThread; }

CPaintManagerUI* CPaintManagerUI::ManagerOfWindow(HWND window) {
    const auto& windows = UiToolkitGlobals::Get().windows;
    const auto it = windows.find(window);
    return it == windows.end() ? nullptr : it->second;
}

// Takes ownership of the control. The whole subtree is marked removed and forgotten by its manager
// at once, so focus, timers and names no longer lead to it, even if the deletion itself has to
// wait.
void CPaintManagerUI::DeleteControlWhenSafe(CControlUI* control) {
    if (!control) return;
    control->VisitSubtree([](CControlUI& c) {
        c.removed_ = true;
        if (c.FetchManager()) c.FetchManager()->ForgetControl(&c);
    });
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    // At a depth above zero a caller further up the stack may still be using the control, so it is
    // only queued.
    if (g.handlingDepth == 0) {
        delete control;
    } else {
        g.pendingDelete.push_back(control);
    }
}

bool UiDrawImage(HDC dc, CPaintManagerUI&, const RECT& dest, const UiImageDrawInfo& info) {
    // The resource path and the scale are process-wide; the manager names the window being drawn for.
    return UiDrawImageResolved(dc, dest, info, CPaintManagerUI::FetchResourcePath(),
                               CPaintManagerUI::FetchDpiPercent());
}
