#pragma once
// The bitmap a window's paint draws into before it goes to the screen. One is shared by every window and
// kept, grown to the largest region painted: a fresh bitmap per paint faulted in its pages as it was first
// drawn (about 2 ms for the main window under Wine) and freed them again before the window had its pixels.
// Paints run on the UI thread; a paint nested in another gets a bitmap of its own for its life.
#include <windows.h>

class UiPaintBuffer {
public:
    // A memory DC holding a top-down 32-bit DIB section of at least width x height, its origin at the DC's.
    UiPaintBuffer(HDC reference, int width, int height);
    ~UiPaintBuffer();
    UiPaintBuffer(const UiPaintBuffer&) = delete;
    UiPaintBuffer& operator=(const UiPaintBuffer&) = delete;

    HDC Dc() const { return dc_; }   // none when no bitmap could be made
    // Whether its pixels are all black still (a bitmap never drawn into): no need to blacken them first.
    bool Black() const { return black_; }

    // Makes the shared bitmap for a first paint of width x height on a helper thread, its pages touched
    // there, while the UI thread does other work; the next paint takes it.
    static void MakeAhead(int width, int height);
    // Frees the shared bitmap (toolkit shut-down).
    static void FreeShared();

private:
    bool shared_ = false, black_ = false;
    HDC dc_ = nullptr;
    HBITMAP ownBitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};
