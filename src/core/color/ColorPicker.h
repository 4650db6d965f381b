#pragma once
// The modal colour picker: a hue and saturation area, a lightness slider and strip, three decimal
// fields for red, green and blue, a preview and OK / Cancel / close. Used once per pick:
//
//   if ((new ColorPicker(owner))->PickColor(colour)) swatch->PutBkColor(colour);
//
// PickColor deletes the picker in every case.
#include "toolkit/UiToolkit.h"

class ColorPicker final : public WindowImplBase {
public:
    explicit ColorPicker(CWindowWnd& owner) : owner(owner) {}
    ~ColorPicker() override = default;

    // Shows the picker over its owner and runs it modally. True when the user confirmed: `colour`
    // (0xAARRGGBB) then holds the picked red, green and blue with its own alpha unchanged.
    bool PickColor(DWORD& colour);

protected:
    const wchar_t* ClassNameToRegister() const override { return L"ColorPicker"; }
    void AfterFinalMessage(HWND window) override { WindowImplBase::AfterFinalMessage(window); }
    void OnLayoutReady() override;
    UiString LayoutFileName() override { return L"XML\\ColorPicker.xml"; }
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t*) override { return nullptr; }

private:
    void ShowRgb(BYTE r, BYTE g, BYTE b);
    void ShowHsl(float h, float s, float l);
    bool OnRainbowEvent(UiEvent& event);
    void PickAt(POINT point);
    void OnComponentTyped(CControlUI* field, BYTE& component);
    void ShowPreview(DWORD argb);
    void ShowStripHue();
    CControlUI* Find(const wchar_t* name) { return Manager().LookupControlByName(name); }

    CWindowWnd& owner;
    float saturation = 0.0f;
    float hue = 0.0f;
    float lightness = 0.0f;
    BYTE red = 0, green = 0, blue = 0;
    DWORD colour = 0;
};
