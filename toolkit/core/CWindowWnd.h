#pragma once
// A native window object: class registration, message routing, the modal loop, centring.
#include <windows.h>

class CWindowWnd {
public:
    CWindowWnd() = default;
    virtual ~CWindowWnd();
    CWindowWnd(const CWindowWnd&) = delete;
    CWindowWnd& operator=(const CWindowWnd&) = delete;

    HWND Handle() const { return window_; }
    operator HWND() const { return window_; }
    HWND CreateNativeWindow(HWND parent, const wchar_t* title, DWORD style, DWORD exStyle, int x, int y, int cx,
                            int cy, HMENU menu = nullptr);
    void ShowOrHide(bool show = true, bool activate = true);
    UINT ModalLoop();
    void CloseWithCode(UINT code = 1);
    void CenterOnOwner();
    // Where CenterOnOwner puts a window of this size that has no owner: centred in the primary work area.
    static POINT CentredInWorkArea(int width, int height);

protected:
    virtual const wchar_t* ClassNameToRegister() const = 0;
    virtual const wchar_t* SuperclassNameToRegister() const { return nullptr; }
    virtual UINT ClassStyleBits() const { return 0; }
    virtual LRESULT DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam);
    virtual void AfterFinalMessage(HWND window);
    // Enables the owner a running ModalLoop disabled (WM_CLOSE does this before the window is destroyed).
    void ReleaseModalOwner();

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    bool RegisterWindowClass();

    HWND window_ = nullptr;
    WNDPROC previousProc_ = nullptr;
    UINT closeCode_ = 0;
    UINT* modalCode_ = nullptr;    // the running ModalLoop's result, on its stack
    HWND modalOwner_ = nullptr;    // owner disabled by the running ModalLoop
};
