#pragma once
// The layered window under a pop-up menu that shows its shadow: the image "menu_bk.png" of the skin
// folder as a nine-grid over the window's whole size, pushed with per-pixel alpha. It repaints on a
// 10 ms timer, and only after a size change.
#include "toolkit/UiToolkit.h"

class CShadowWnd final : public CWindowWnd {
public:
    // `slot` is the owner's pointer to this shadow: it is cleared when the shadow window goes.
    explicit CShadowWnd(CShadowWnd** slot = nullptr);
    ~CShadowWnd() override;
    // The owner goes first: nothing is cleared when the shadow goes later.
    void ForgetSlot() { slot_ = nullptr; }

    static constexpr UINT_PTR kRepaintTimer = 9000;
    static constexpr UINT kRepaintMs = 10;

protected:
    const wchar_t* ClassNameToRegister() const override { return L"UIShadow"; }
    UINT ClassStyleBits() const override { return CS_VREDRAW | CS_HREDRAW; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void AfterFinalMessage(HWND window) override;

private:
    void Repaint();

    bool dirty = false;
    UiImageDrawInfo image{L"file='menu_bk.png' corner='40,8,8,8'"};
    CPaintManagerUI manager_;   // looks the image up; bound to no window
    CShadowWnd** slot_;
};
