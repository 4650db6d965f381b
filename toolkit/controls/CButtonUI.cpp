/*
 * Turns mouse, keyboard and focus events into a button's look and its click. ProcessEvent keeps
 * three flags (hot, pressed, pressed with the pointer inside) and invalidates when they change;
 * the next paint reads them through StateImage and StateTextColor. Mouse and keys both end in
 * Activate, the one place that raises the notification. Whatever the button does not handle itself
 * goes on to the label.
 */
#include "toolkit/controls/CButtonUI.h"

#include "toolkit/controls/UiAttributeValues.h"
#include "toolkit/core/CPaintManagerUI.h"

const wchar_t* CButtonUI::KindName() const { return L"ButtonUI"; }

void* CButtonUI::AsInterface(const wchar_t* name) {
    // Names that are not its own go to the base, so a button also answers to "LabelUI".
    return UiEqualsNoCase(name, L"ButtonUI") ? this : CLabelUI::AsInterface(name);
}

void CButtonUI::PutNormalImage(const UiString& description) {
    normalImage_ = description;
    Invalidate();
}

void CButtonUI::PutHotImage(const UiString& description) {
    hotImage_ = description;
    Invalidate();
}

void CButtonUI::PutPushedImage(const UiString& description) {
    pushedImage_ = description;
    Invalidate();
}

void CButtonUI::PutDisabledImage(const UiString& description) {
    disabledImage_ = description;
    Invalidate();
}

void CButtonUI::PutHotTextColor(DWORD argb) {
    hotTextColor_ = argb;
    Invalidate();
}

void CButtonUI::PutPushedTextColor(DWORD argb) {
    pushedTextColor_ = argb;
    Invalidate();
}

bool CButtonUI::Activate() {
    CPaintManagerUI* manager = FetchManager();
    // Checked here and not in ProcessEvent, so that mouse, keys and direct callers all obey the
    // same rule.
    if (!manager || !FetchEffectivelyEnabled()) return false;
    manager->RaiseNotify(this, L"click");
    return true;
}

void CButtonUI::PutAttribute(const UiString& name, const UiString& value) {
    auto is = [&](const wchar_t* n) { return UiEqualsNoCase(name, n); };
    DWORD argb = 0;
    if (is(L"normalimage")) {
        PutNormalImage(value);
    } else if (is(L"hotimage")) {
        PutHotImage(value);
    } else if (is(L"pushedimage")) {
        PutPushedImage(value);
    } else if (is(L"disabledimage")) {
        PutDisabledImage(value);
    } else if (is(L"hottextcolor")) {
        // A value that cannot be read leaves the earlier colour in place.
        if (UiReadColourAttribute(name, value, argb)) PutHotTextColor(argb);
    } else if (is(L"pushedtextcolor")) {
        if (UiReadColourAttribute(name, value, argb)) PutPushedTextColor(argb);
    } else {
        CLabelUI::PutAttribute(name, value);
    }
}

bool CButtonUI::ContainsPoint(POINT pt) const {
    const RECT visible = VisibleRect();
    // PtInRect leaves out the right and bottom edges, so a release exactly on them is outside.
    return PtInRect(&visible, pt) != FALSE;
}

void CButtonUI::ProcessEvent(UiEvent& event) {
    switch (event.type) {
    case UiEventMouseEnter:
        hot_ = true;
        Invalidate();
        return;
    case UiEventMouseLeave:
        hot_ = false;
        Invalidate();
        return;
    case UiEventButtonDown:
        pressed_ = pressedInside_ = true;
        Invalidate();
        return;
    case UiEventMouseMove:
        // Captured moves: the pushed look follows whether the pointer is still over the button.
        if (pressed_ && pressedInside_ != ContainsPoint(event.ptMouse)) {
            // Flipped only when the pointer crosses the edge; moves that stay on one side cost no
            // repaint.
            pressedInside_ = !pressedInside_;
            Invalidate();
        }
        return;
    case UiEventButtonUp:
        // A release with no press on record, such as after the focus was lost in between, must not
        // click.
        if (!pressed_) return;
        // The press is over before Activate runs, so the button no longer counts as pushed while
        // the click is being raised.
        pressed_ = pressedInside_ = false;
        Invalidate();
        if (ContainsPoint(event.ptMouse)) Activate();
        return;
    case UiEventKeyDown:
        // Return clicks as the key goes down, Space as it comes up. Other keys leave the switch
        // and reach the label.
        if (event.key == VK_RETURN) {
            Activate();
            return;
        }
        break;
    case UiEventKeyUp:
        if (event.key == VK_SPACE) {
            Activate();
            return;
        }
        break;
    case UiEventKillFocus:
        // A press that loses the focus (a window in between) never completes.
        pressed_ = pressedInside_ = false;
        Invalidate();
        // Unlike the mouse cases this one does not return, so the base sees the focus loss too.
        break;
    default:
        break;
    }
    CLabelUI::ProcessEvent(event);
}

const UiString& CButtonUI::StateImage() const {
    if (!FetchEffectivelyEnabled() && !disabledImage_.empty()) return disabledImage_;
    // An image that is not set falls through to the next: a pushed button without a pushed image
    // shows the hot one, and without that the normal one.
    if (IsPushed() && !pushedImage_.empty()) return pushedImage_;
    if ((hot_ || IsPushed()) && !hotImage_.empty()) return hotImage_;
    return normalImage_;
}

void CButtonUI::PaintImages(HDC dc) {
    // The base paints first, so the state image lies on top of its images.
    CLabelUI::PaintImages(dc);
    DrawImage(dc, StateImage(), pos_);
}

DWORD CButtonUI::StateTextColor() const {
    if (FetchEffectivelyEnabled()) {
        // A zero alpha byte means "not set", which is also the default: 0x00FF0000 is skipped,
        // 0xFFFF0000 is used. A pushed button then tries the hot colour and at last the label's.
        if (IsPushed() && (pushedTextColor_ >> 24)) return pushedTextColor_;
        if ((hot_ || IsPushed()) && (hotTextColor_ >> 24)) return hotTextColor_;
    }
    return CLabelUI::StateTextColor();
}
