#pragma once
// The main window's one raw-input dispatcher: attached to the window with SetWindowSubclass (so it
// never replaces the window's procedure), it reads every WM_INPUT record once and hands it to the
// receivers registered at that moment, then passes the message on unchanged.
//
//   RawInputDispatcher::Of(mainWindow).AddReceiver(this);      // e.g. a key capture starts
//   RawInputDispatcher::RegisterRawKeyboard(mainWindow);
//   ...
//   RawInputDispatcher::Of(mainWindow).RemoveReceiver(this);   // before the receiver goes
//
// User-interface thread only. The dispatcher detaches itself when its window is destroyed.
#include <vector>

#include <windows.h>

class RawInputReceiver {
public:
    virtual void OnRawInput(const RAWINPUT& input) = 0;

protected:
    ~RawInputReceiver() = default;
};

class RawInputDispatcher {
public:
    // The dispatcher of `window`, attached on first use.
    static RawInputDispatcher& Of(HWND window);
    // Whether `window` has a dispatcher attached.
    static bool IsAttached(HWND window);
    // Makes `window` the target of raw keyboard input, also while another application has the focus.
    static bool RegisterRawKeyboard(HWND window);

    // A receiver is added once; removing one that is not there does nothing.
    void AddReceiver(RawInputReceiver* receiver);
    void RemoveReceiver(RawInputReceiver* receiver);
    bool HasReceiver(const RawInputReceiver* receiver) const;

    RawInputDispatcher(const RawInputDispatcher&) = delete;
    RawInputDispatcher& operator=(const RawInputDispatcher&) = delete;

private:
    explicit RawInputDispatcher(HWND window) : window_(window) {}
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    void Dispatch(LPARAM rawInput);

    HWND window_;
    std::vector<RawInputReceiver*> receivers_;
};
