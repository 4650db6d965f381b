#pragma once
// The main window's one raw-input dispatcher: attached to the window with SetWindowSubclass (so it
// never replaces the window's procedure), it reads every WM_INPUT record once and hands it to the
// receivers registered at that moment, then passes the message on unchanged. Keyboard and mouse
// records come through the same receivers; each looks at the record's type (RIM_TYPEKEYBOARD,
// RIM_TYPEMOUSE) and ignores the others.
//
//   RawInputDispatcher::Of(mainWindow).AddReceiver(this);      // e.g. a key capture starts
//   RawInputDispatcher::RegisterRawKeyboard(mainWindow);
//   RawInputDispatcher::RegisterRawMouse(mainWindow);          // a recorder that takes buttons too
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
    // The same for the mouse: buttons, wheel and moves of every mouse.
    static bool RegisterRawMouse(HWND window);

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
    static bool RegisterInputSink(HWND window, USHORT usage);
    void Dispatch(LPARAM rawInput);

    HWND window_;
    std::vector<RawInputReceiver*> receivers_;
};

// One receiver listening to the raw input of one window, the raw keyboard registered for it; it
// ends with Stop, a new Start or the destructor, also when the window went first.
//
//   RawKeyboardListening capture_{*this};   // a member of the receiver
//   capture_.Start(mainWindow);              // a key capture starts
class RawKeyboardListening {
public:
    explicit RawKeyboardListening(RawInputReceiver& receiver) : receiver_(receiver) {}
    ~RawKeyboardListening() { Stop(); }
    RawKeyboardListening(const RawKeyboardListening&) = delete;
    RawKeyboardListening& operator=(const RawKeyboardListening&) = delete;

    // Nothing for no window.
    void Start(HWND window);
    void Stop();

private:
    RawInputReceiver& receiver_;
    HWND window_ = nullptr;
};
