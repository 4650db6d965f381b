#pragma once
// One per window: the control tree, fonts, timers, focus, hover, capture, listeners and painting.
// The static part holds the process-wide state: instance, resource path, DPI, the UI-thread closures.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <windows.h>

#include "toolkit/core/UiDim.h"
#include "toolkit/core/UiTypes.h"
#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiString.h"

struct UiTextDraw;

class UiFontTable;

class CPaintManagerUI {
public:
    CPaintManagerUI();
    ~CPaintManagerUI();
    CPaintManagerUI(const CPaintManagerUI&) = delete;
    CPaintManagerUI& operator=(const CPaintManagerUI&) = delete;

    static void PutInstance(HINSTANCE instance);
    static HINSTANCE FetchInstance();
    static UiString InstancePath();
    static void PutResourcePath(const UiString& path);
    static UiString FetchResourcePath();
    static void PumpMessagesUntilQuit();
    static void ShutdownToolkit();
    static void PutDpiForAll(int percent);
    static int FetchDpiPercent();
    static void PostToUiThread(std::function<void()> closure);
    static void SendToUiThread(std::function<void()> closure);
    static bool IsUiThread();
    static CPaintManagerUI* ManagerOfWindow(HWND window);
    // Deletes a control that has left its tree: at once, or when the toolkit's handling of the
    // current message returns (so a handler may remove the control it is being notified about).
    static void DeleteControlWhenSafe(CControlUI* control);

    void BindToWindow(HWND window, const wchar_t* name = nullptr);
    HWND PaintWindow() const { return window_; }
    const UiString& WindowName() const { return windowName_; }
    // Stops the timers, drops queued notifications, forgets the window (the tree stays).
    void UnbindWindow();

    bool AttachRoot(CControlUI* root);
    CControlUI* RootControl() const { return root_; }
    bool ProcessUiMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

    CControlUI* LookupControlByName(const UiString& name) const;
    CControlUI* ControlAtPoint(POINT client) const;

    bool AddNotificationListener(INotifyUI* listener);
    bool RemoveNotificationListener(INotifyUI* listener);
    void RaiseNotify(CControlUI* sender, const UiString& type, WPARAM wParam = 0, LPARAM lParam = 0,
                     bool queued = false);
    void PutTextQuery(IQueryControlText* query) { textQuery_ = query; }
    IQueryControlText* TextQuery() const { return textQuery_; }

    bool StartTimer(CControlUI* control, UINT id, UINT ms);
    bool StopTimer(CControlUI* control, UINT id);

    SIZE InitialSize() const;
    void PutInitialSize(int cx, int cy);
    void PutRoundCorner(int cx, int cy);
    SIZE FetchRoundCorner() const;   // scaled
    void PutCaptionRect(const RECT& rc);
    RECT FetchCaptionRect() const;   // scaled; right is the distance from the right edge

    int CustomFontCount() const;
    UiFontEntry FontById(int index) const;
    HFONT FontHandleById(int index) const;
    bool AddFontEntry(int index, const UiString& face, int size, bool bold, bool underline, bool italic,
                      bool shared = false);
    void PutDefaultFont(const UiString& face, int size, bool bold, bool underline, bool italic,
                        bool shared = false);
    UiFontEntry DefaultFont() const;

    UiString DefaultAttributesFor(const UiString& name) const;
    void PutDefaultAttributes(const UiString& name, const UiString& value);

    CControlUI* FocusedControl() const { return focus_; }
    void PutFocus(CControlUI* control);
    CControlUI* HotControl() const { return hot_; }
    CControlUI* CapturedControl() const { return capture_; }
    void LayoutNow();
    void NeedLayout();
    // Lays out again before the next paint or position asked for, without repainting the window: for changes
    // under a hidden control.
    void NeedLayoutUnseen() { needLayout_ = true; }
    // Lays out again at the next turn of the message loop, repainting only what the layout moves: for a
    // layout asked for again when nothing may have changed.
    void NeedLayoutInPlace();
    void InvalidateRect(const RECT& rc);
    // A focused control that became hidden or effectively disabled loses the focus.
    void RecheckFocus();

    // The control's FirstShownHook runs once, the first time it and every ancestor are visible: at once when they
    // are now, else when a visibility change (a tab selection, a parent shown) shows it.
    void AwaitFirstShow(CControlUI* control);
    // Runs the hooks of the waiting controls that are shown now, one at a time (a hook may show or delete others).
    void RunFirstShowHooks();

    // Option groups: same group name in the same manager.
    void JoinOptionGroup(const UiString& group, CControlUI* option);
    void LeaveOptionGroup(const UiString& group, CControlUI* option);
    std::vector<CControlUI*> OptionGroupMembers(const UiString& group) const;

    // Registers the name of a control being initialised (first one wins).
    void RegisterControl(CControlUI* control);
    // Drops everything the manager knows about this one control (names, focus, hot, capture, timers,
    // queued notifications, groups).
    void ForgetControl(CControlUI* control);

    // While held, the first paint does not raise "windowinit" (a window's creation is still running).
    void HoldWindowInit(bool hold);
    // The first paint, once "windowinit" is out, runs the closures handed to the UI thread until `settled`
    // answers true or `maxWaitMs` have passed, and only then draws: what the listeners started there (a
    // device read) shows in that first drawing instead of a second one redrawing the window.
    void HoldFirstDrawingUntil(std::function<bool()> settled, DWORD maxWaitMs);
    // While the images the first drawing takes are collected, a control's DrawImage hands its description
    // here and draws nothing (true).
    bool CollectImage(const UiString& description);
    // Likewise for a text `control` draws in `rect` (true: nothing drawn), while the texts are collected.
    bool CollectText(const CControlUI& control, const RECT& rect, const UiString& text, DWORD argb, UINT format);
    // Paints the whole tree into `dc` (client-sized, zero origin) as WM_PAINT would.
    void RenderTo(HDC dc, const RECT& client);

private:
    struct Timer {
        CControlUI* control;
        UINT id;
        UINT_PTR internalId;
    };
    struct QueuedNotice {
        unsigned serial;
        UiNotification notification;
    };

    void DeliverNotification(UiNotification& notification);
    void DeliverQueued(unsigned serial);
    void OnPaint();
    bool OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    void OnMouseMove(POINT pt, WORD keys);
    void SendEvent(CControlUI* control, int type, POINT pt, WPARAM wParam = 0, LPARAM lParam = 0, WORD keys = 0,
                   wchar_t key = 0);
    void SetHot(CControlUI* control, POINT pt);
    void OnTimer(UINT_PTR internalId);
    void ApplyDpi();
    void DropName(CControlUI* control);
    void PaintThroughBuffer(HDC screen, const RECT& dirty);
    void RenderInto(HDC dc, const RECT& client, bool targetBlack);
    void PaintShownForCollecting(void (CControlUI::*paint)(HDC));
    void ReadFirstDrawingImagesAhead();
    void DrawFirstDrawingTextsAhead();
    void AwaitFirstDrawing();
    void StopAllTimers();

    HWND window_ = nullptr;
    // Invalidations since the last paint began, beyond the first (which is with the window already).
    bool invalidPending_ = false;
    RECT pendingInvalid_{};
    UiString windowName_;
    CControlUI* root_ = nullptr;
    CControlUI* focus_ = nullptr;
    CControlUI* hot_ = nullptr;
    CControlUI* capture_ = nullptr;
    IQueryControlText* textQuery_ = nullptr;
    std::vector<INotifyUI*> listeners_;
    std::multimap<UiString, CControlUI*> names_;   // upper-cased names, in initialisation order
    std::map<CControlUI*, UiString> nameOf_;       // the key each registered control has in names_
    std::map<UiString, std::vector<CControlUI*>> groups_;
    std::map<UiString, UiString> defaults_;        // upper-cased names
    std::vector<Timer> timers_;
    std::vector<CControlUI*> awaitingShow_;   // in the order they asked
    bool runningShowHooks_ = false;
    std::unique_ptr<UiFontTable> fonts_;
    std::mutex queueLock_;              // queued notices may be raised from any thread
    std::deque<QueuedNotice> queued_;
    unsigned nextNotice_ = 0;
    UiDim initialWidth_, initialHeight_, roundWidth_, roundHeight_;
    UiDimRect caption_;
    bool needLayout_ = true;
    bool layoutRepaintAsked_ = false;   // the whole window is invalid for the pending layout
    static constexpr UINT kLayoutInPlaceMessage = WM_APP + 0x141;
    bool layoutInPlaceAsked_ = false;   // a layout asked for without a repaint; its message is posted
    bool layingOut_ = false;
    bool layingOutInPlace_ = false;     // the running layout invalidates what it moves
    std::vector<UiString>* collectedImages_ = nullptr;
    std::vector<UiTextDraw>* collectedTexts_ = nullptr;
    bool windowInitSent_ = false;
    std::function<bool()> firstDrawingSettled_;
    DWORD firstDrawingMaxWaitMs_ = 0;
    bool windowInitHeld_ = false;
    bool trackingLeave_ = false;
    unsigned serial_ = 0;   // identifies this manager to queued closures
};

// Draws an image description with the manager's resource path and DPI.
bool UiDrawImage(HDC dc, CPaintManagerUI& manager, const RECT& dest, const UiImageDrawInfo& info);
