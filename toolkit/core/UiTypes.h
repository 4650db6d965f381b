#pragma once
// Records and interfaces shared by the toolkit and the program: notifications, events, listeners,
// the container and list protocols, font entries.
#include <windows.h>

#include "toolkit/resources/UiString.h"

class CControlUI;
class CPaintManagerUI;

struct UiNotification {
    UiString type;
    UiString windowName;
    CControlUI* sender = nullptr;
    DWORD timestamp = 0;
    POINT ptMouse{};
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

enum : int {
    UiEventNone = 0,
    UiEventKeyDown = 1,
    UiEventKeyUp = 2,
    UiEventChar = 3,
    UiEventSysKey = 4,
    UiEventSetCursor = 5,
    UiEventMouseMove = 9,
    UiEventMouseLeave = 10,
    UiEventMouseEnter = 11,
    UiEventMouseHover = 12,
    UiEventButtonDown = 13,
    UiEventButtonUp = 14,
    UiEventRightButtonDown = 15,
    UiEventRightButtonUp = 16,
    UiEventDoubleClick = 17,
    UiEventContextMenu = 18,
    UiEventMiddleButtonDown = 19,
    UiEventMiddleButtonUp = 20,
    UiEventScrollWheel = 21,
    UiEventSetFocus = 22,
    UiEventKillFocus = 23,
    UiEventTimer = 24,
};

struct UiEvent {
    int type = UiEventNone;
    CControlUI* sender = nullptr;
    DWORD timestamp = 0;
    POINT ptMouse{};     // client coordinates of the window
    wchar_t key = 0;     // virtual key, or the character for UiEventChar
    WORD keyState = 0;   // MK_* flags
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct INotifyUI {
    virtual ~INotifyUI() = default;
    virtual void ReceiveNotification(UiNotification& notification) = 0;
};

struct IDialogBuilderCallback {
    virtual ~IDialogBuilderCallback() = default;
    virtual CControlUI* MakeCustomControl(const wchar_t* tag) = 0;
};

struct IMessageFilterUI {
    virtual ~IMessageFilterUI() = default;
    virtual LRESULT FilterMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) = 0;
};

struct IQueryControlText {
    virtual ~IQueryControlText() = default;
    // A non-none result is displayed instead of the language rule; `kind` is the control's KindName().
    virtual const wchar_t* QueryControlText(const wchar_t* text, const wchar_t* kind) = 0;
};

class CNotifyPump {
public:
    virtual ~CNotifyPump() = default;
};

struct IContainerUI {
    virtual ~IContainerUI() = default;
    virtual CControlUI* ItemAt(int index) const = 0;
    virtual int ItemIndexOf(CControlUI* control) const = 0;
    virtual int ItemCount() const = 0;
    virtual bool AppendItem(CControlUI* control) = 0;
    virtual bool InsertItemAt(CControlUI* control, int index) = 0;
    virtual bool DeleteItem(CControlUI* control) = 0;
    virtual bool DeleteItemAt(int index) = 0;
    virtual void DeleteAllItems() = 0;
};

// How an owner's rows look: what list rows and combo items draw with.
struct UiListItemLook {
    int font = -1;
    UINT textAlign = DT_LEFT;          // DT_LEFT / DT_CENTER / DT_RIGHT
    RECT textPadding{4, 0, 4, 0};      // layout units
    DWORD textColor = 0xFF000000;
    DWORD hotTextColor = 0;            // alpha 0: the normal colour
    DWORD selectedTextColor = 0;
    DWORD disabledTextColor = 0xFFA0A0A0;
    DWORD bkColor = 0;
    DWORD hotBkColor = 0;
    DWORD selectedBkColor = 0;
    bool showHtml = false;
};

struct IListOwnerUI {
    virtual ~IListOwnerUI() = default;
    virtual int PickedIndex() const = 0;
    virtual bool PickItem(int index, bool takeFocus = false) = 0;
    virtual bool PickItemSilently(int index) = 0;
    virtual void ProcessOwnerEvent(UiEvent& event) = 0;
    virtual const UiListItemLook& ItemLook() const = 0;
};

struct IListUI : IListOwnerUI {};

struct IListItemUI {
    virtual ~IListItemUI() = default;
    virtual int ItemIndex() const = 0;
    virtual void PutItemIndex(int index) = 0;
    virtual IListOwnerUI* FetchOwner() const = 0;
    virtual void PutOwner(IListOwnerUI* owner) = 0;
    virtual bool IsPicked() const = 0;
    virtual void PutPicked(bool picked) = 0;
};

struct UiFontEntry {
    UiString face;
    int size = 0;   // unscaled pixel height
    bool bold = false, underline = false, italic = false;
    HFONT handle = nullptr;   // belongs to the manager
};
