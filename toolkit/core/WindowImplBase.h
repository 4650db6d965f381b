#pragma once
// A window with a layout: builds it at WM_CREATE, draws without a frame, routes input to its manager.
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/CWindowWnd.h"
#include "toolkit/core/UiLayoutDocument.h"
#include "toolkit/core/UiTypes.h"

class WindowImplBase : public CWindowWnd,
                       public CNotifyPump,
                       public INotifyUI,
                       public IMessageFilterUI,
                       public IDialogBuilderCallback,
                       public IQueryControlText {
public:
    CPaintManagerUI& Manager() { return manager_; }

protected:
    virtual UiString LayoutFileName() = 0;
    virtual UiString SkinDirectory();
    // The window's layout is read and its controls are about to be built from it.
    virtual void LayoutRead(const UiLayoutDocument&) {}
    virtual void OnLayoutReady() {}
    void ReceiveNotification(UiNotification&) override {}
    CControlUI* MakeCustomControl(const wchar_t*) override { return nullptr; }
    LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT FilterMessage(UINT, WPARAM, LPARAM, bool& handled) override;
    const wchar_t* QueryControlText(const wchar_t*, const wchar_t*) override { return nullptr; }

private:
    void BuildLayout();
    void ApplyRoundCorner();
    LRESULT HitTestFrame(LPARAM lParam);

    CPaintManagerUI manager_;
    // The window size and corner the window's region was last made for: WM_SIZE comes again and again with
    // the size unchanged while a window is created and shown, and each new region costs a frame change.
    SIZE regionSize_{}, regionCorner_{};
};
