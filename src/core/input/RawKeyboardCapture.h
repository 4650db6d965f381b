#pragma once
// A key capture's hold on a window's raw-input dispatcher: while started, the receiver gets the
// window's raw keyboard records (also while another application has the focus). Starting again
// first stops; the destructor stops.
#include "core/input/RawInputDispatcher.h"

class RawKeyboardCapture {
public:
    explicit RawKeyboardCapture(RawInputReceiver& receiver) : receiver_(receiver) {}
    ~RawKeyboardCapture() { Stop(); }
    RawKeyboardCapture(const RawKeyboardCapture&) = delete;
    RawKeyboardCapture& operator=(const RawKeyboardCapture&) = delete;

    void Start(HWND window);
    void Stop();

private:
    RawInputReceiver& receiver_;
    HWND window_ = nullptr;
};
