#pragma once
// The main window's one raw-input dispatcher: it reads every WM_INPUT record once and hands it to the
// receivers registered at that moment, then passes the message on unchanged. A window's own procedure
// may feed it (OfOwnProcedure and OwnerMessage: the main window, so no subclassing library is loaded at
// start); any other window gets it attached with SetWindowSubclass, never replacing its procedure.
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
    // The dispatcher of a window whose own procedure hands every message to OwnerMessage.
    static RawInputDispatcher& OfOwnProcedure(HWND window);
    static void OwnerMessage(HWND window, UINT message, LPARAM lParam);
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
    RawInputDispatcher(HWND window, bool ownProcedure) : window_(window), ownProcedure_(ownProcedure) {}
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    void Dispatch(LPARAM rawInput);

    HWND window_;
    bool ownProcedure_;
    std::vector<RawInputReceiver*> receivers_;
};
