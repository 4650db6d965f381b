#pragma once
// The pop-up menu of the macro lists: opened at the pointer, kept inside the monitor's work area, shown
// over its shadow window, closed by a picked item, Escape or the focus going elsewhere. A picked command
// item raises its name as a queued notification on the owner list's manager, with the list as sender.
#include "macro/menu/CShadowWnd.h"
#include "toolkit/UiToolkit.h"

class CMenuWndEx final : public CWindowWnd, public INotifyUI {
public:
    CMenuWndEx() = default;
    ~CMenuWndEx() override;

    // Opens the menu of `owner` (the list that asked) at the screen point. The object is made with new for
    // one opening and frees itself once its window is gone, or at once when there is no owner.
    void Popup(CControlUI* owner, int x, int y);
    // The shadow window first, then the menu window above it.
    HWND CreateWithShadow(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y, int width,
                          int height, HMENU menu = nullptr);

    void ReceiveNotification(UiNotification& notification) override;

    // The layout of the owner's menu, by the owner's name (letter case ignored); empty for an unknown owner.
    static const wchar_t* LayoutFor(const UiString& ownerName);
    // The rectangle's top-left moved so that it lies inside `work` on all four sides; a rectangle larger than
    // the work area starts at its left or top edge.
    static POINT FitInside(const RECT& wanted, const RECT& work);

    // The menu window is cut to its rectangle inset by this much (layout units, scaled like the layouts and the
    // shadow image's edges) on every side; the shadow shows there.
    static constexpr int kShadowBorder = 8;

protected:
    const wchar_t* ClassNameToRegister() const override { return L"MenuWnd"; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterFinalMessage(HWND window) override;

private:
    void BuildMenu();
    void FitToMonitor();
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);

    CPaintManagerUI manager_;
    CControlUI* owner = nullptr;
    POINT popupPoint{};
    CShadowWnd* shadow = nullptr;   // cleared by the shadow when its window goes
};
