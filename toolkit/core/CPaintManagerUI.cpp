// The per-window part of the paint manager: tree, names, listeners, notifications, timers, focus, layout and
// painting. Input routing is in CPaintManagerInput.cpp, fonts and the other tables in CPaintManagerTables.cpp.
#include "toolkit/core/CPaintManagerUI.h"

#include <algorithm>
#include <utility>

#include "toolkit/core/CControlUI.h"
#include "toolkit/core/UiFontTable.h"
#include "toolkit/core/UiPaintBuffer.h"
#include "toolkit/core/UiToolkitState.h"
#include "toolkit/resources/UiPixels.h"
#include "toolkit/resources/UiTextAhead.h"
#include "toolkit/resources/UiTrace.h"

namespace {

constexpr UINT_PTR kFirstTimerId = 0x7FFF0000;

POINT CursorInClient(HWND window) {
    POINT pt{};
    GetCursorPos(&pt);
    if (window) ScreenToClient(window, &pt);
    return pt;
}

}  // namespace

CPaintManagerUI::CPaintManagerUI() : fonts_(std::make_unique<UiFontTable>()) {
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    serial_ = g.nextSerial++;
    g.managers.push_back(this);
    g.bySerial[serial_] = this;
}

CPaintManagerUI::~CPaintManagerUI() {
    UnbindWindow();
    UiToolkitGlobals::DropPendingDeletesOf(this);
    CControlUI* root = root_;
    root_ = nullptr;
    delete root;
    UiToolkitGlobals& g = UiToolkitGlobals::Get();
    std::erase(g.managers, this);
    g.bySerial.erase(serial_);
}

void CPaintManagerUI::BindToWindow(HWND window, const wchar_t* name) {
    if (window_) UnbindWindow();
    window_ = window;
    invalidPending_ = false;
    windowName_ = name ? name : L"";
    if (window) UiToolkitGlobals::Get().windows[window] = this;
    NeedLayout();
}

void CPaintManagerUI::UnbindWindow() {
    StopAllTimers();
    {
        std::lock_guard<std::mutex> hold(queueLock_);
        queued_.clear();
    }
    if (capture_ && window_ && GetCapture() == window_) ReleaseCapture();
    capture_ = hot_ = focus_ = nullptr;
    if (window_) UiToolkitGlobals::Get().windows.erase(window_);
    window_ = nullptr;
    trackingLeave_ = false;
    layoutInPlaceAsked_ = false;
}

bool CPaintManagerUI::AttachRoot(CControlUI* root) {
    UiExpectUiThread(L"AttachRoot");
    if (!root) return false;
    if (root_ && root_ != root) {
        CControlUI* old = root_;
        root_ = nullptr;
        focus_ = hot_ = capture_ = nullptr;
        DeleteControlWhenSafe(old);
    }
    root_ = root;
    root->InitialiseTree(*this);
    NeedLayout();
    return true;
}

CControlUI* CPaintManagerUI::LookupControlByName(const UiString& name) const {
    if (name.empty()) return nullptr;
    // Equal keys keep their insertion order: the first initialised comes first.
    const UiString key = UiUpperCase(name);
    const auto it = names_.lower_bound(key);
    return it == names_.end() || it->first != key ? nullptr : it->second;
}

CControlUI* CPaintManagerUI::ControlAtPoint(POINT client) const {
    if (!root_) return nullptr;
    const_cast<CPaintManagerUI*>(this)->LayoutNow();
    return root_->HitTest(client);
}

bool CPaintManagerUI::AddNotificationListener(INotifyUI* listener) {
    if (!listener || std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return false;
    listeners_.push_back(listener);
    return true;
}

bool CPaintManagerUI::RemoveNotificationListener(INotifyUI* listener) {
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return false;
    listeners_.erase(it);
    return true;
}

void CPaintManagerUI::RaiseNotify(CControlUI* sender, const UiString& type, WPARAM wParam, LPARAM lParam,
                                  bool queued) {
    if (sender && sender->IsRemoved()) return;
    UiNotification notification;
    notification.type = type;
    notification.windowName = windowName_;
    notification.sender = sender;
    notification.timestamp = GetTickCount();
    notification.ptMouse = CursorInClient(window_);
    notification.wParam = wParam;
    notification.lParam = lParam;
    if (!queued) {
        UiExpectUiThread(L"RaiseNotify");
        DeliverNotification(notification);
        return;
    }
    unsigned serial = 0;
    {
        std::lock_guard<std::mutex> hold(queueLock_);
        serial = ++nextNotice_;
        queued_.push_back({serial, std::move(notification)});
    }
    const unsigned manager = serial_;
    PostToUiThread([manager, serial] {
        const auto& bySerial = UiToolkitGlobals::Get().bySerial;
        const auto it = bySerial.find(manager);
        if (it != bySerial.end()) it->second->DeliverQueued(serial);
    });
}

void CPaintManagerUI::DeliverQueued(unsigned serial) {
    UiNotification notification;
    {
        std::lock_guard<std::mutex> hold(queueLock_);
        const auto it = std::find_if(queued_.begin(), queued_.end(),
                                     [serial](const QueuedNotice& q) { return q.serial == serial; });
        if (it == queued_.end()) return;   // dropped: window or sender destroyed
        notification = std::move(it->notification);
        queued_.erase(it);
    }
    if (window_) DeliverNotification(notification);
}

void CPaintManagerUI::DeliverNotification(UiNotification& notification) {
    UiHandlingScope scope;
    if (notification.sender) notification.sender->RunNotifyDelegates(notification);
    // Listeners added meanwhile miss this one; removed ones get nothing more.
    const std::vector<INotifyUI*> snapshot = listeners_;
    for (INotifyUI* listener : snapshot) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
        listener->ReceiveNotification(notification);
    }
}

bool CPaintManagerUI::StartTimer(CControlUI* control, UINT id, UINT ms) {
    UiExpectUiThread(L"StartTimer");
    if (!control || control->IsRemoved() || !window_) return false;
    for (Timer& timer : timers_) {
        if (timer.control == control && timer.id == id) return SetTimer(window_, timer.internalId, ms, nullptr) != 0;
    }
    UINT_PTR internalId = kFirstTimerId;
    while (std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.internalId == internalId; })) {
        ++internalId;
    }
    if (!SetTimer(window_, internalId, ms, nullptr)) {
        UiTrace(L"SetTimer failed");
        return false;
    }
    timers_.push_back({control, id, internalId});
    return true;
}

bool CPaintManagerUI::StopTimer(CControlUI* control, UINT id) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.control == control && t.id == id; });
    if (it == timers_.end()) return false;
    if (window_) KillTimer(window_, it->internalId);
    timers_.erase(it);
    return true;
}

void CPaintManagerUI::StopAllTimers() {
    if (window_) {
        for (const Timer& timer : timers_) KillTimer(window_, timer.internalId);
    }
    timers_.clear();
}

void CPaintManagerUI::OnTimer(UINT_PTR internalId) {
    const auto it = std::find_if(timers_.begin(), timers_.end(),
                                 [&](const Timer& t) { return t.internalId == internalId; });
    if (it == timers_.end()) return;
    CControlUI* control = it->control;
    SendEvent(control, UiEventTimer, CursorInClient(window_), it->id);
}

void CPaintManagerUI::PutFocus(CControlUI* control) {
    if (control == focus_) return;
    if (control && (control->FetchManager() != this || control->IsRemoved())) return;
    UiExpectUiThread(L"PutFocus");
    UiHandlingScope scope;
    CControlUI* old = focus_;
    focus_ = control;
    const POINT pt = CursorInClient(window_);
    if (old) {
        SendEvent(old, UiEventKillFocus, pt);
        RaiseNotify(old, L"killfocus");
    }
    if (control && focus_ == control) {
        // Keys reach the focused control through the window's keyboard focus.
        HWND keyboard = GetFocus();
        if (window_ && keyboard != window_ && !IsChild(window_, keyboard) && IsWindowEnabled(window_) &&
            IsWindowVisible(window_)) {
            SetFocus(window_);
        }
        SendEvent(control, UiEventSetFocus, pt);
        RaiseNotify(control, L"setfocus");
    }
}

void CPaintManagerUI::RecheckFocus() {
    if (focus_ && (!focus_->FetchShown() || !focus_->FetchEffectivelyEnabled())) PutFocus(nullptr);
}

void CPaintManagerUI::AwaitFirstShow(CControlUI* control) {
    if (!control || std::find(awaitingShow_.begin(), awaitingShow_.end(), control) != awaitingShow_.end()) return;
    awaitingShow_.push_back(control);
    RunFirstShowHooks();
}

void CPaintManagerUI::RunFirstShowHooks() {
    // Nested calls (a hook's new controls becoming visible) leave the rest to the running loop; a change made
    // while the tree is placed is taken up before the next layout.
    if (awaitingShow_.empty() || runningShowHooks_ || layingOut_) return;
    runningShowHooks_ = true;
    for (;;) {
        const auto shown = std::find_if(awaitingShow_.begin(), awaitingShow_.end(), [](const CControlUI* control) {
            return !control->IsRemoved() && control->FetchShown();
        });
        if (shown == awaitingShow_.end()) break;
        CControlUI* control = *shown;
        awaitingShow_.erase(shown);
        control->FirstShownHook();
    }
    runningShowHooks_ = false;
}

void CPaintManagerUI::LayoutNow() {
    RunFirstShowHooks();
    if (layingOut_ || !needLayout_ || !root_ || !window_) return;
    RECT client{};
    GetClientRect(window_, &client);
    layingOut_ = true;
    layingOutInPlace_ = layoutInPlaceAsked_ && !layoutRepaintAsked_;
    needLayout_ = false;
    layoutRepaintAsked_ = false;
    layoutInPlaceAsked_ = false;
    root_->PlaceAt(client);
    layingOut_ = false;
    layingOutInPlace_ = false;
}

void CPaintManagerUI::NeedLayout() {
    // A layout already pending has invalidated the whole window: filling a list of a thousand rows asks once.
    needLayout_ = true;
    if (window_ && !layoutRepaintAsked_) {
        layoutRepaintAsked_ = true;
        ::InvalidateRect(window_, nullptr, FALSE);
    }
}

void CPaintManagerUI::NeedLayoutInPlace() {
    needLayout_ = true;
    if (!window_ || layoutRepaintAsked_ || layoutInPlaceAsked_) return;
    layoutInPlaceAsked_ = PostMessageW(window_, kLayoutInPlaceMessage, 0, 0) != FALSE;
    if (!layoutInPlaceAsked_) NeedLayout();
}

void CPaintManagerUI::InvalidateRect(const RECT& rc) {
    if (!window_ || (layingOut_ && !layingOutInPlace_)) return;
    // A layout runs only after NeedLayout invalidated the whole window, so the rectangles the controls leave
    // while it places them are in the repaint already. Otherwise each InvalidateRect is a round trip to the
    // window system: the first one of a batch brings the paint, the later ones are gathered and handed over
    // once, when that paint begins.
    if (!invalidPending_) {
        ::InvalidateRect(window_, &rc, FALSE);
        invalidPending_ = true;
        pendingInvalid_ = rc;
    } else {
        UnionRect(&pendingInvalid_, &pendingInvalid_, &rc);
    }
}

void CPaintManagerUI::DropName(CControlUI* control) {
    const auto known = nameOf_.find(control);
    if (known == nameOf_.end()) return;
    auto [first, last] = names_.equal_range(known->second);
    for (auto it = first; it != last; ++it) {
        if (it->second == control) {
            names_.erase(it);
            break;
        }
    }
    nameOf_.erase(known);
}

void CPaintManagerUI::RegisterControl(CControlUI* control) {
    DropName(control);
    if (control->FetchName().empty() || control->IsRemoved()) return;
    const UiString key = UiUpperCase(control->FetchName());
    names_.emplace(key, control);
    nameOf_[control] = key;
}

void CPaintManagerUI::ForgetControl(CControlUI* control) {
    DropName(control);
    std::erase(awaitingShow_, control);
    for (auto& [group, members] : groups_) std::erase(members, control);
    if (focus_ == control) focus_ = nullptr;
    if (hot_ == control) hot_ = nullptr;
    if (capture_ == control) {
        capture_ = nullptr;
        if (window_ && GetCapture() == window_) ReleaseCapture();
    }
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->control == control) {
            if (window_) KillTimer(window_, it->internalId);
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    std::lock_guard<std::mutex> hold(queueLock_);
    std::erase_if(queued_, [control](const QueuedNotice& q) { return q.notification.sender == control; });
}

void CPaintManagerUI::ApplyDpi() {
    fonts_->Recreate();
    const SIZE size = InitialSize();
    if (window_ && size.cx > 0 && size.cy > 0) {
        SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    NeedLayout();
}

void CPaintManagerUI::HoldWindowInit(bool hold) {
    windowInitHeld_ = hold;
    if (!hold && !windowInitSent_ && window_) ::InvalidateRect(window_, nullptr, FALSE);
}

void CPaintManagerUI::HoldFirstDrawingUntil(std::function<bool()> settled, DWORD maxWaitMs) {
    firstDrawingSettled_ = std::move(settled);
    firstDrawingMaxWaitMs_ = maxWaitMs;
}

// The shown controls paint into a scratch DC while what they would draw is being collected.
void CPaintManagerUI::PaintShownForCollecting(void (CControlUI::*paint)(HDC)) {
    if (!root_) return;
    HDC scratch = CreateCompatibleDC(nullptr);
    if (!scratch) return;
    root_->VisitSubtree([scratch, paint](CControlUI& control) {
        if (control.FetchShown()) (control.*paint)(scratch);
    });
    DeleteDC(scratch);
}

// The images the shown controls draw are decoded on a helper thread while the "windowinit" listeners run
// (and the first drawing waits for what they start), instead of one after another inside that drawing.
void CPaintManagerUI::ReadFirstDrawingImagesAhead() {
    std::vector<UiString> descriptions;
    collectedImages_ = &descriptions;
    PaintShownForCollecting(&CControlUI::PaintImages);
    collectedImages_ = nullptr;
    std::vector<UiString> files;
    for (const UiString& description : descriptions) {
        const UiString file = UiImageDrawInfo(description).file;
        if (!file.empty()) files.push_back(UiResolveResourcePath(file, FetchResourcePath()));
    }
    UiPrefetchImages(files);
}

bool CPaintManagerUI::CollectImage(const UiString& description) {
    if (!collectedImages_) return false;
    collectedImages_->push_back(description);
    return true;
}

// While the first drawing is held, the masks of the texts the shown controls draw are made on a helper
// thread; the drawing blends those it finds made instead of rasterising each text itself.
void CPaintManagerUI::DrawFirstDrawingTextsAhead() {
    std::vector<UiTextDraw> texts;
    collectedTexts_ = &texts;
    PaintShownForCollecting(&CControlUI::PaintText);
    collectedTexts_ = nullptr;
    UiMakeTextAhead(std::move(texts));
}

// Only plain texts the drawing will show whole: one a parent cuts is drawn clipped, from a layer of its own.
bool CPaintManagerUI::CollectText(const CControlUI& control, const RECT& rect, const UiString& text, DWORD argb,
                                  UINT format) {
    if (!collectedTexts_) return false;
    RECT shown{};
    const RECT visible = control.VisibleRect();
    if (!control.FetchShowHtml() && (argb >> 24) != 0 && !text.empty() && IntersectRect(&shown, &rect, &visible) &&
        EqualRect(&shown, &rect))
        collectedTexts_->push_back(
            UiTextDraw{text, control.FontHandle(), rect.right - rect.left, rect.bottom - rect.top, format});
    return true;
}

void CPaintManagerUI::AwaitFirstDrawing() {
    const std::function<bool()> settled = std::exchange(firstDrawingSettled_, nullptr);
    if (!settled) return;
    const ULONGLONG start = GetTickCount64();
    // A closure may close the window. The wait takes no message (one sent from another thread or the window
    // system's own would run inside this paint) and ends as soon as a closure is handed over.
    while (window_ && !settled() && GetTickCount64() - start < firstDrawingMaxWaitMs_) {
        UiAwaitClosures(1);
        UiRunPendingClosures();
    }
}

void CPaintManagerUI::RenderTo(HDC dc, const RECT& client) { RenderInto(dc, client, false); }

// A target that is black already (a new DIB section) is not blackened first: a full-window PatBlt for
// nothing, beneath a background that mostly covers it anyway.
void CPaintManagerUI::RenderInto(HDC dc, const RECT& client, bool targetBlack) {
    LayoutNow();
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, client.left, client.top, client.right, client.bottom);
    if (!targetBlack)
        PatBlt(dc, client.left, client.top, client.right - client.left, client.bottom - client.top, BLACKNESS);
    if (root_ && root_->FetchVisible()) root_->Paint(dc, client);
    RestoreDC(dc, saved);
}

void CPaintManagerUI::OnPaint() {
    HWND window = window_;
    // The text masks made ahead are for the first drawing only.
    struct DropTextAhead {
        bool armed = false;
        ~DropTextAhead() {
            if (armed) UiDropTextAhead();
        }
    } dropTextAhead;
    if (!windowInitSent_ && !windowInitHeld_) {
        // Once, after the first layout and before the first drawing. What the listeners start there may have
        // handed the UI thread closures by now (a worker that has read a page): they run before the drawing,
        // so the first paint draws what they show instead of a second paint redrawing it.
        LayoutNow();
        ReadFirstDrawingImagesAhead();
        // The first paint covers the whole window: its bitmap is made meanwhile.
        RECT client{};
        GetClientRect(window, &client);
        UiPaintBuffer::MakeAhead(client.right, client.bottom);
        windowInitSent_ = true;
        RaiseNotify(nullptr, L"windowinit");
        if (!window_) return;
        if (firstDrawingSettled_) {
            dropTextAhead.armed = true;
            DrawFirstDrawingTextsAhead();
        }
        UiRunPendingClosures();
        AwaitFirstDrawing();
        if (!window_) return;
        // What the closures showed may draw images of its own (a selected option, a pushed tab): those are
        // decoded on the helper while the drawing begins with what is known.
        ReadFirstDrawingImagesAhead();
    }
    if (invalidPending_) {
        ::InvalidateRect(window, &pendingInvalid_, FALSE);
        invalidPending_ = false;
    }
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window, &ps);
    if (!screen) return;
    LayoutNow();
    PaintThroughBuffer(screen, ps.rcPaint);
    EndPaint(window, &ps);
}

// The DC's origin is moved, so the controls draw at their window coordinates into the buffer's corner.
void CPaintManagerUI::PaintThroughBuffer(HDC screen, const RECT& dirty) {
    const int width = dirty.right - dirty.left, height = dirty.bottom - dirty.top;
    if (width <= 0 || height <= 0) return;
    const UiPaintBuffer buffer(screen, width, height);
    HDC memory = buffer.Dc();
    if (!memory) {
        UiTrace(L"cannot create the window's memory bitmap");
        return;
    }
    SetViewportOrgEx(memory, -dirty.left, -dirty.top, nullptr);
    {
        const UiDirectPixels direct(memory);   // a top-down DIB of ours
        RenderInto(memory, dirty, buffer.Black());
    }
    BitBlt(screen, dirty.left, dirty.top, width, height, memory, dirty.left, dirty.top, SRCCOPY);
}
