/*
 * Plays a GIF as a chain of timer events. StartAnimation schedules the first frame; each tick in
 * ProcessEvent moves frame_ on, asks for a repaint and schedules again with the new frame's delay.
 * Every step fetches the frames anew through Frames and keeps no pointer, so a changed picture is
 * picked up at the next step, and frame_ must be checked against its length.
 */
#include "toolkit/controls/CGifAnimUI.h"

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/resources/UiParse.h"

namespace {

constexpr UINT kFrameTimerId = 1;
// Frames that ask for (almost) no delay play at 100 ms, as browsers show them.
constexpr int kShortestDelayMs = 20;
constexpr int kDefaultDelayMs = 100;

}  // namespace

const wchar_t* CGifAnimUI::KindName() const { return L"GifAnimUI"; }

void* CGifAnimUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"GifAnimUI") ? this : CControlUI::AsInterface(name);
}

void CGifAnimUI::PutAttribute(const UiString& name, const UiString& value) {
    if (UiEqualsNoCase(name, L"autoplay")) {
        // Only stored here; it is looked at in OnAttached, so setting it on a control already
        // attached starts nothing.
        autoPlay_ = UiParseBool(value);
    } else {
        CControlUI::PutAttribute(name, value);
    }
}

const UiGifFrames* CGifAnimUI::Frames() const {
    if (FetchBkImage().empty()) return nullptr;
    // A bare path or a description's `file`.
    const UiString file = UiImageDrawInfo(FetchBkImage()).file;
    const UiGifFrames* frames = UiLoadGif(UiResolveResourcePath(file, CPaintManagerUI::FetchResourcePath()));
    // A GIF without frames counts as no GIF, so the modulo in ProcessEvent never divides by zero.
    return (frames && !frames->frames.empty()) ? frames : nullptr;
}

void CGifAnimUI::OnAttached() {
    CControlUI::OnAttached();
    if (autoPlay_) StartAnimation();
}

void CGifAnimUI::StartAnimation() {
    const UiGifFrames* frames = Frames();
    // A second start while playing returns here, so it does not restart the current frame's delay.
    if (animating_ || !FetchManager() || !frames || frames->frames.size() < 2) return;
    animating_ = true;
    ScheduleFrame();
}

void CGifAnimUI::StopAnimation() {
    if (animating_ && FetchManager()) FetchManager()->StopTimer(this, kFrameTimerId);
    animating_ = false;
    // Already on frame 0 the picture stays the same and needs no repaint.
    if (frame_ != 0) {
        frame_ = 0;
        Invalidate();
    }
}

void CGifAnimUI::ScheduleFrame() {
    const UiGifFrames* frames = Frames();
    // A frame with no entry in the delay list counts as 0 and so gets the default below.
    int delay = (frames && frame_ < static_cast<int>(frames->delaysMs.size())) ? frames->delaysMs[frame_] : 0;
    // A delay of 10 becomes 100, while 20 is kept as it is.
    if (delay < kShortestDelayMs) delay = kDefaultDelayMs;
    FetchManager()->StartTimer(this, kFrameTimerId, static_cast<UINT>(delay));
}

void CGifAnimUI::ProcessEvent(UiEvent& event) {
    if (event.type == UiEventTimer && event.wParam == kFrameTimerId) {
        const UiGifFrames* frames = Frames();
        if (!animating_ || !frames) return;   // the picture may have been replaced meanwhile
        // Wraps to the start: with three frames, 2 is followed by 3 % 3 = 0.
        frame_ = (frame_ + 1) % static_cast<int>(frames->frames.size());
        Invalidate();
        ScheduleFrame();   // each frame keeps its own delay
        return;
    }
    CControlUI::ProcessEvent(event);
}

// Draws the current frame in place of the base's still `bkimage`.
void CGifAnimUI::PaintImages(HDC dc) {
    const UiGifFrames* frames = Frames();
    if (!frames) return;
    // After a change to a shorter GIF frame_ can lie past the end: 5 in a GIF of three frames
    // draws frame 0.
    const UiImage* image = frames->frames[frame_ < static_cast<int>(frames->frames.size()) ? frame_ : 0];
    if (!image || !image->bitmap) return;
    HDC src = CreateCompatibleDC(dc);
    if (!src) return;
    HGDIOBJ old = SelectObject(src, image->bitmap);
    // The constant 255 adds no fading, so only the alpha of each pixel counts; GDI expects colours
    // already premultiplied by it.
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    GdiAlphaBlend(dc, pos_.left, pos_.top, pos_.right - pos_.left, pos_.bottom - pos_.top, src, 0, 0, image->width,
               image->height, blend);
    // The bitmap belongs to the loaded frames, so it is only taken out of the DC, not deleted.
    SelectObject(src, old);
    DeleteDC(src);
}
