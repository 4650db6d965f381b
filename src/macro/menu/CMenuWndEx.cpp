/*
 * Opens a context menu window for a list control, places it, and turns the clicked item into a
 * notification for that list. Popup stores the owner and the point first, because creating the
 * window sends WM_CREATE, where BuildMenu reads both to choose the layout and the place.
 * DispatchWindowMessage copies moves and sizes of the menu window to the shadow window. Both
 * objects delete themselves after their window's final message, so whichever goes first breaks the
 * link between them.
 */
#include "macro/menu/CMenuWndEx.h"

#include <algorithm>
#include <cwchar>

namespace {

// The item names that may leave the menu as commands. The macro pages compare the notification
// type with strings of their own, so the spelling has to agree in the layout, here and there.
const wchar_t* const kCommands[] = {
    L"menu_Name_New",    L"menu_Name_ChangeName",    L"menu_Name_New_File",      L"menu_Name_Delete",
    L"menu_Name_Export", L"menu_Name_Import",        L"menu_Name_Export_Single", L"menu_Name_Import_Single",
    L"menu_Content_Edit", L"menu_Content_Delete",
};

const wchar_t* const kChips[] = {L"58K", L"58K_Driver", L"4217", L"4219", L"4230"};

bool IsCommand(const UiString& name) {
    return std::any_of(std::begin(kCommands), std::end(kCommands), [&](const wchar_t* c) { return name == c; });
}

// Joins prefix and chip suffix for the compare: "Macro_Info_list_" and "4217" accept the owner
// "Macro_Info_list_4217". A new chip needs its suffix in kChips, or its lists get no layout.
bool IsChipList(const UiString& name, const wchar_t* prefix) {
    return std::any_of(std::begin(kChips), std::end(kChips),
                       [&](const wchar_t* chip) { return UiEqualsNoCase(name, UiString(prefix) + chip); });
}

}  // namespace

const wchar_t* CMenuWndEx::LayoutFor(const UiString& ownerName) {
    if (UiEqualsNoCase(ownerName, L"listex") || IsChipList(ownerName, L"Macro_Info_list_"))
        return L"XML\\MacroNameMenu.xml";
    if (UiEqualsNoCase(ownerName, L"listex1") || IsChipList(ownerName, L"Macro_Content_list_"))
        return L"XML\\MacroContentMenu.xml";
    return L"";
}

POINT CMenuWndEx::FitInside(const RECT& wanted, const RECT& work) {
    const LONG width = wanted.right - wanted.left, height = wanted.bottom - wanted.top;
    auto fit = [](LONG start, LONG size, LONG low, LONG high) {
        // Comes before the clamp because std::clamp needs low <= high - size. In a work area from
        // 0 to 1920, a width of 200 wanted at 1800 moves to 1720, while a width of 2000 starts at
        // 0.
        if (size >= high - low) return low;
        return std::clamp(start, low, high - size);
    };
    return {fit(wanted.left, width, work.left, work.right), fit(wanted.top, height, work.top, work.bottom)};
}

CMenuWndEx::~CMenuWndEx() {
    // The shadow may be destroyed after this object; without this its destructor would write to a
    // pointer inside freed memory.
    if (shadow) shadow->ForgetSlot();
}

void CMenuWndEx::Popup(CControlUI* ownerControl, int x, int y) {
    // Made on the heap for one opening: with nothing to open it goes at once.
    if (!ownerControl) {
        delete this;
        return;
    }
    owner = ownerControl;
    popupPoint = {x, y};
    HWND parent = owner->FetchManager() ? owner->FetchManager()->PaintWindow() : nullptr;
    HWND menu = CreateWithShadow(parent, nullptr, WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                                 WS_EX_TOOLWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT);
    if (!menu) {
        // No window, so no final message to free the object.
        if (shadow) shadow->CloseWithCode(1);
        delete this;
        return;
    }
    // For a pop-up window GetParent returns its owner window, so the climb ends at the outermost
    // window, or at the menu itself when there was no parent.
    HWND top = menu;
    while (HWND up = GetParent(top)) top = up;
    ShowWindow(menu, SW_SHOW);
    // The main window's caption stays drawn active while the menu has the focus.
    SendMessageW(top, WM_NCACTIVATE, TRUE, 0);
}

HWND CMenuWndEx::CreateWithShadow(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y,
                                  int width, int height, HMENU menu) {
    if (!shadow) {
        shadow = new CShadowWnd(&shadow);
        if (!shadow->CreateNativeWindow(parent, L"", WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS,
                                        WS_EX_LAYERED | WS_EX_TOOLWINDOW, x, y, width, height)) {
            // The destructor sets `shadow` back to null through the slot, so the later null checks
            // skip it and the menu opens without a shadow.
            delete shadow;
        }
    }
    // Topmost, so that the shadow never comes over it: under Wine a layered window rises when its bitmap is
    // pushed or it is moved, whatever its place in the z-order.
    return CreateNativeWindow(parent, title, style, exStyle | WS_EX_TOOLWINDOW | WS_EX_TOPMOST, x, y, width, height,
                              menu);
}

void CMenuWndEx::BuildMenu() {
    manager_.BindToWindow(Handle());
    // An owner with an unknown name gives an empty layout: the window then has no root control but
    // is still bound and placed.
    const UiString layout = owner ? LayoutFor(owner->FetchName()) : L"";
    if (!layout.empty()) {
        UiLayoutBuilder builder;
        if (CControlUI* root = builder.Build(layout, nullptr, nullptr, &manager_)) manager_.AttachRoot(root);
    }
    manager_.AddNotificationListener(this);
    manager_.PutRoundCorner(3, 3);
    FitToMonitor();
}

void CMenuWndEx::FitToMonitor() {
    RECT now{};
    GetWindowRect(Handle(), &now);
    const RECT wanted{popupPoint.x, popupPoint.y, popupPoint.x + (now.right - now.left),
                      popupPoint.y + (now.bottom - now.top)};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor)) return;
    const POINT place = FitInside(wanted, monitor.rcWork);
    SetWindowPos(Handle(), nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CMenuWndEx::PassOn(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    // The paint manager gets the first look at a message; the window class's own handling runs
    // only when the manager does not report it as done.
    if (manager_.ProcessUiMessage(message, wParam, lParam, result)) return result;
    return CWindowWnd::DispatchWindowMessage(message, wParam, lParam);
}

LRESULT CMenuWndEx::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        BuildMenu();
        return 0;
    case WM_MOVE:
        if (shadow) {
            RECT self{};
            GetWindowRect(Handle(), &self);
            SetWindowPos(shadow->Handle(), nullptr, self.left, self.top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) {
            RECT self{};
            GetWindowRect(Handle(), &self);
            const int width = self.right - self.left, height = self.bottom - self.top;
            const int border = UiScale(kShadowBorder);
            // The system owns the region once it is set, so it is not deleted here. With a scaled
            // border of 8, a 200 by 300 window keeps the area from (8, 8) to (192, 292), and the
            // shadow window gets the full 200 by 300.
            SetWindowRgn(Handle(), CreateRectRgn(border, border, width - border, height - border), TRUE);
            if (shadow)
                SetWindowPos(shadow->Handle(), nullptr, 0, 0, width, height,
                             SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    case WM_KILLFOCUS: {
        const HWND to = reinterpret_cast<HWND>(wParam);
        if (to == Handle()) return 0;
        // Focus that lands on the shadow has not left the menu, so it is taken back; without this
        // branch the menu would close.
        if (shadow && to == shadow->Handle()) {
            CWindowWnd::DispatchWindowMessage(message, wParam, lParam);
            SetFocus(Handle());
            return 0;
        }
        CloseWithCode(1);
        break;
    }
    case WM_CLOSE:
        if (shadow) shadow->CloseWithCode(1);
        break;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) CloseWithCode(1);
        return 0;
    case WM_MOUSEWHEEL:
        return 0;
    case WM_NCDESTROY:
        manager_.UnbindWindow();
        break;
    default:
        break;
    }
    return PassOn(message, wParam, lParam);
}

void CMenuWndEx::AfterFinalMessage(HWND window) {
    CWindowWnd::AfterFinalMessage(window);
    delete this;
}

void CMenuWndEx::ReceiveNotification(UiNotification& notification) {
    if (notification.type == L"itemselect") {
        CloseWithCode(1);
    } else if (notification.type == L"itemclick" && notification.sender && owner &&
               IsCommand(notification.sender->FetchName())) {
        if (CPaintManagerUI* ownerManager = owner->FetchManager())
            ownerManager->RaiseNotify(owner, notification.sender->FetchName(), 0, 0, true);
    }
}
