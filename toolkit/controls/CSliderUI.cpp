#include "toolkit/controls/CProgressUI.h"

#include <algorithm>

#include "toolkit/controls/UiAttributeValues.h"
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiDrawing.h"

namespace {

// The look without images: a thin track, its filled part, and a light thumb with a frame.
constexpr DWORD kTrackColour = 0xFF5A5F6A;
constexpr DWORD kTrackFillColour = 0xFF3C8CE7;
constexpr DWORD kThumbColour = 0xFFF2F4F7;
constexpr DWORD kThumbHotColour = 0xFFFFFFFF;
constexpr DWORD kThumbFrameColour = 0xFF2F6FC0;
constexpr int kTrackThickness = 4;

}  // namespace

const wchar_t* CSliderUI::KindName() const { return L"SliderUI"; }

void* CSliderUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"SliderUI") ? this : CProgressUI::AsInterface(name);
}

void CSliderUI::PutThumbSize(SIZE pixels) {
    thumbWidth_ = UiDim::FromPixels(std::max<LONG>(pixels.cx, 0));
    thumbHeight_ = UiDim::FromPixels(std::max<LONG>(pixels.cy, 0));
    Invalidate();
}

SIZE CSliderUI::FetchThumbSize() const { return {thumbWidth_.Px(), thumbHeight_.Px()}; }

POINT CSliderUI::TravelStart() const {
    const SIZE thumb = FetchThumbSize();
    if (IsHorizontal()) return {pos_.left + thumb.cx / 2, (pos_.top + pos_.bottom) / 2};
    return {(pos_.left + pos_.right) / 2, pos_.bottom - thumb.cy / 2};
}

int CSliderUI::TravelLength() const {
    const SIZE thumb = FetchThumbSize();
    const int length = IsHorizontal() ? (pos_.right - pos_.left) - thumb.cx : (pos_.bottom - pos_.top) - thumb.cy;
    return std::max(length, 0);
}

POINT CSliderUI::ThumbCentreFor(int value) const {
    const int range = FetchMaxValue() - FetchMinValue();
    const int steps = range > 0 ? std::clamp(value - FetchMinValue(), 0, range) : 0;
    const int offset = range > 0 ? MulDiv(steps, TravelLength(), range) : 0;
    POINT centre = TravelStart();
    if (IsHorizontal()) {
        centre.x += offset;
    } else {
        centre.y -= offset;   // the minimum is at the bottom
    }
    return centre;
}

RECT CSliderUI::ThumbRect() const {
    const POINT c = ThumbCentreFor(FetchValue());
    const SIZE thumb = FetchThumbSize();
    const LONG left = c.x - thumb.cx / 2, top = c.y - thumb.cy / 2;
    return {left, top, left + thumb.cx, top + thumb.cy};
}

int CSliderUI::ValueAtPoint(POINT pt) const {
    const int range = FetchMaxValue() - FetchMinValue();
    const int length = TravelLength();
    if (range <= 0 || length <= 0) return FetchMinValue();
    const POINT start = TravelStart();
    const int offset = std::clamp<int>(IsHorizontal() ? pt.x - start.x : start.y - pt.y, 0, length);
    return FetchMinValue() + MulDiv(offset, range, length);
}

void CSliderUI::PutAttribute(const UiString& name, const UiString& value) {
    auto is = [&](const wchar_t* n) { return UiEqualsNoCase(name, n); };
    if (is(L"thumbimage")) {
        thumbImage_ = value;
    } else if (is(L"thumbhotimage")) {
        thumbHotImage_ = value;
    } else if (is(L"thumbpushedimage")) {
        thumbPushedImage_ = value;
    } else if (is(L"thumbsize")) {
        int size[2];
        if (!UiReadIntsAttribute(name, value, size, 2)) return;
        thumbWidth_ = UiDim::FromLayout(std::max(size[0], 0));
        thumbHeight_ = UiDim::FromLayout(std::max(size[1], 0));
    } else {
        CProgressUI::PutAttribute(name, value);
        return;
    }
    Invalidate();
}

void CSliderUI::ProcessEvent(UiEvent& event) {
    switch (event.type) {
    case UiEventButtonDown: {
        pressed_ = true;
        valueAtPress_ = FetchValue();
        const RECT thumb = ThumbRect();
        if (PtInRect(&thumb, event.ptMouse)) {
            const POINT centre = ThumbCentreFor(FetchValue());
            grabOffset_ = {event.ptMouse.x - centre.x, event.ptMouse.y - centre.y};
        } else {
            // A press on the track sets the value there; a drag may follow from it.
            grabOffset_ = {};
            PutValue(ValueAtPoint(event.ptMouse));
        }
        Invalidate();
        return;
    }
    case UiEventMouseMove:
    case UiEventButtonUp: {
        if (!pressed_) {
            const RECT thumb = ThumbRect();
            const bool overThumb = event.type == UiEventMouseMove && PtInRect(&thumb, event.ptMouse);
            if (overThumb != thumbHot_) {
                thumbHot_ = overThumb;
                Invalidate();
            }
            return;
        }
        const int value = ValueAtPoint({event.ptMouse.x - grabOffset_.x, event.ptMouse.y - grabOffset_.y});
        if (value != FetchValue()) {
            PutValue(value);
            if (FetchManager()) FetchManager()->RaiseNotify(this, L"valuechanging");
        }
        if (event.type == UiEventButtonUp) EndPress();
        return;
    }
    case UiEventKillFocus:
        // Losing the focus mid-drag (another window took the mouse) ends the drag as a release would.
        if (pressed_) EndPress();
        break;
    case UiEventMouseLeave:
        if (thumbHot_) {
            thumbHot_ = false;
            Invalidate();
        }
        return;
    default:
        break;
    }
    CProgressUI::ProcessEvent(event);
}

RECT CSliderUI::FilledPart(const RECT& rc) const {
    const POINT centre = ThumbCentreFor(FetchValue());
    RECT part = rc;
    if (IsHorizontal()) {
        part.right = std::clamp(centre.x, rc.left, rc.right);
    } else {
        part.top = std::clamp(centre.y, rc.top, rc.bottom);
    }
    return part;
}

void CSliderUI::EndPress() {
    pressed_ = false;
    Invalidate();
    if (FetchManager() && FetchValue() != valueAtPress_) FetchManager()->RaiseNotify(this, L"valuechanged");
}

void CSliderUI::PaintDefaultBar(HDC dc) {
    const POINT start = TravelStart();
    const int thickness = UiScale(kTrackThickness), half = thickness / 2;
    const RECT track = IsHorizontal()
                           ? RECT{start.x, start.y - half, start.x + TravelLength(), start.y - half + thickness}
                           : RECT{start.x - half, start.y - TravelLength(), start.x - half + thickness, start.y};
    UiFillRect(dc, track, kTrackColour);
    UiFillRect(dc, FilledPart(track), FetchEffectivelyEnabled() ? kTrackFillColour : kTrackColour);
}

void CSliderUI::PaintDefaultThumb(HDC dc, const RECT& thumb) const {
    UiFillRect(dc, thumb, (thumbHot_ || pressed_) ? kThumbHotColour : kThumbColour);
    UiFrameRect(dc, thumb, FetchEffectivelyEnabled() ? kThumbFrameColour : kTrackColour, 1);
}

void CSliderUI::PaintImages(HDC dc) {
    CProgressUI::PaintImages(dc);
    const RECT thumb = ThumbRect();
    const UiString& image = (pressed_ && !thumbPushedImage_.empty()) ? thumbPushedImage_
                            : ((thumbHot_ || pressed_) && !thumbHotImage_.empty()) ? thumbHotImage_
                                                                                  : thumbImage_;
    if (image.empty()) {
        PaintDefaultThumb(dc, thumb);
    } else {
        DrawImage(dc, image, thumb);
    }
}
