#pragma once
// A push button: "click" on a press and release over it, its look following hot, pushed and disabled.
#include "toolkit/controls/CLabelUI.h"

class CButtonUI : public CLabelUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    void PutNormalImage(const UiString& description);
    const UiString& FetchNormalImage() const { return normalImage_; }
    void PutHotImage(const UiString& description);
    const UiString& FetchHotImage() const { return hotImage_; }
    void PutPushedImage(const UiString& description);
    const UiString& FetchPushedImage() const { return pushedImage_; }
    void PutDisabledImage(const UiString& description);
    const UiString& FetchDisabledImage() const { return disabledImage_; }
    void PutHotTextColor(DWORD argb);
    DWORD FetchHotTextColor() const { return hotTextColor_; }
    void PutPushedTextColor(DWORD argb);
    DWORD FetchPushedTextColor() const { return pushedTextColor_; }

    // Raises "click"; false when the control is not effectively enabled or not in a manager's tree.
    virtual bool Activate();

    bool TakesFocus() const override { return true; }
    bool TakesClicks() const override { return true; }
    void PutAttribute(const UiString& name, const UiString& value) override;
    void ProcessEvent(UiEvent& event) override;

protected:
    void PaintImages(HDC dc) override;
    DWORD StateTextColor() const override;
    // The state image to draw; options put their selected image in place of the normal one.
    virtual const UiString& StateImage() const;
    // Pressed with the pointer still over the control.
    bool IsPushed() const { return pressed_ && pressedInside_; }

private:
    bool ContainsPoint(POINT pt) const;

    UiString normalImage_, hotImage_, pushedImage_, disabledImage_;
    DWORD hotTextColor_ = 0, pushedTextColor_ = 0;
    bool hot_ = false, pressed_ = false, pressedInside_ = false;
};
