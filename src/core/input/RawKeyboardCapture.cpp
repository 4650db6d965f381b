#include "core/input/RawKeyboardCapture.h"

void RawKeyboardCapture::Start(HWND window) {
    Stop();
    window_ = window;
    if (!window_) return;
    RawInputDispatcher::Of(window_).AddReceiver(&receiver_);
    RawInputDispatcher::RegisterRawKeyboard(window_);
}

void RawKeyboardCapture::Stop() {
    // The dispatcher goes with its window; a capture outliving the window has nothing to remove.
    if (window_ && RawInputDispatcher::IsAttached(window_)) RawInputDispatcher::Of(window_).RemoveReceiver(&receiver_);
    window_ = nullptr;
}
