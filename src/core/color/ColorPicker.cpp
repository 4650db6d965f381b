#include "core/color/ColorPicker.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <utility>

#include "core/color/ColorConversion.h"

namespace {

// Set by a press on the rainbow, cleared by the release; the picker is modal, so one flag serves.
bool RainbowDragging = false;

DWORD Argb(BYTE r, BYTE g, BYTE b) {
    return 0xFF000000u | (static_cast<DWORD>(r) << 16) | (static_cast<DWORD>(g) << 8) | b;
}

DWORD ColorRef(BYTE r, BYTE g, BYTE b) { return RGB(r, g, b); }

// The field's leading decimal number (0 without one), kept within 0 to 255.
int ComponentValue(const UiString& text, bool& clampedHigh) {
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    clampedHigh = value > 255;
    if (value < 0) return 0;
    return clampedHigh ? 255 : static_cast<int>(value);
}

}  // namespace

bool ColorPicker::PickColor(DWORD& inOut) {
    colour = inOut;
    UINT result = 0;
    if (CreateNativeWindow(owner.Handle(), L"colorpicker", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, CW_USEDEFAULT,
                           CW_USEDEFAULT)) {
        result = ModalLoop();
    }
    if (result == 1) {
        inOut = (inOut & 0xFF000000u) | (static_cast<DWORD>(red) << 16) | (static_cast<DWORD>(green) << 8) | blue;
    }
    delete this;
    return result == 1;
}

void ColorPicker::OnLayoutReady() {
    if (CControlUI* rainbow = Find(L"color_rainbow_control")) {
        rainbow->AddEventDelegate([this](UiEvent& event) { return OnRainbowEvent(event); });
    }
    const SIZE size = Manager().InitialSize();
    RECT ownerRect{};
    GetWindowRect(owner.Handle(), &ownerRect);
    const int left = ownerRect.left + (ownerRect.right - ownerRect.left - size.cx) / 2;
    const int top = ownerRect.top + (ownerRect.bottom - ownerRect.top - size.cy) / 2;
    MoveWindow(Handle(), left, top, size.cx, size.cy, FALSE);

    const BYTE r = static_cast<BYTE>(colour >> 16), g = static_cast<BYTE>(colour >> 8), b = static_cast<BYTE>(colour);
    ShowRgb(r, g, b);
    float h = 0.0f, s = 0.0f, l = 0.0f;
    RgbToHsl(ColorRef(r, g, b), h, s, l);
    ShowHsl(h, s, l);
    ShowPreview(colour | 0xFF000000u);
}

void ColorPicker::ShowRgb(BYTE r, BYTE g, BYTE b) {
    red = r;
    green = g;
    blue = b;
    const std::pair<const wchar_t*, BYTE> fields[] = {{L"r_edit", r}, {L"g_edit", g}, {L"b_edit", b}};
    for (const auto& [name, value] : fields) {
        if (CControlUI* field = Find(name)) field->PutText(std::to_wstring(value));
    }
}

void ColorPicker::ShowHsl(float h, float s, float l) {
    hue = h;
    saturation = s;
    lightness = l;
    if (CControlUI* control = Find(L"color_lightness_slider")) {
        if (auto* slider = static_cast<CSliderUI*>(control->AsInterface(L"SliderUI")))
            slider->PutValue(static_cast<int>(l * 255.0f));
    }
    ShowStripHue();
    CControlUI* rainbow = Find(L"color_rainbow_control");
    CControlUI* cursor = Find(L"color_location_control");
    if (!rainbow || !cursor) return;
    const int width = rainbow->FetchFixedWidth(), height = rainbow->FetchFixedHeight();
    const int cw = cursor->FetchFixedWidth(), ch = cursor->FetchFixedHeight();
    const int x = static_cast<int>(static_cast<float>(width) * (h / 360.0f));
    const int left = x - cw / 2;
    const float y = static_cast<float>(height) - static_cast<float>(height) * s;
    const int top = static_cast<int>(y - static_cast<float>(ch / 2));
    cursor->PutFloatPos(RECT{left, top, left + cw, top + ch});
    cursor->Invalidate();
}

void ColorPicker::ShowPreview(DWORD argb) {
    if (CControlUI* preview = Find(L"current_color_control")) preview->PutBkColor(argb);
}

void ColorPicker::ShowStripHue() {
    if (CControlUI* strip = Find(L"color_lightness_control")) {
        DWORD middle = 0xFF000000u;
        HslToRgb(middle, hue, saturation, 0.5f);
        strip->PutBkColor2(middle);
    }
}

void ColorPicker::PickAt(POINT point) {
    CControlUI* rainbow = Find(L"color_rainbow_control");
    if (!rainbow) return;
    const RECT area = rainbow->FetchPos();
    const int width = area.right - area.left, height = area.bottom - area.top;
    // An area without size has no colour under the pointer.
    if (width <= 0 || height <= 0) return;
    POINT clamped{std::min(std::max(point.x, area.left), area.right), std::min(std::max(point.y, area.top), area.bottom)};
    if (clamped.x != point.x || clamped.y != point.y) {
        POINT screen = clamped;
        ClientToScreen(Handle(), &screen);
        SetCursorPos(screen.x, screen.y);
    }
    hue = static_cast<float>(clamped.x - area.left) / static_cast<float>(width) * 360.0f;
    saturation = static_cast<float>(height - (clamped.y - area.top)) / static_cast<float>(height);
    DWORD picked = 0xFF000000u;
    HslToRgb(picked, hue, saturation, lightness);
    ShowPreview(picked);
    ShowRgb(static_cast<BYTE>(picked >> 16), static_cast<BYTE>(picked >> 8), static_cast<BYTE>(picked));
    ShowStripHue();
}

bool ColorPicker::OnRainbowEvent(UiEvent& event) {
    CControlUI* cursor = Find(L"color_location_control");
    if (event.type == UiEventButtonDown) {
        if (cursor) cursor->PutVisible(false);
        RainbowDragging = true;
        PickAt(event.ptMouse);
    } else if (event.type == UiEventMouseMove && RainbowDragging) {
        PickAt(event.ptMouse);
    } else if (event.type == UiEventButtonUp && RainbowDragging) {
        PickAt(event.ptMouse);
        CControlUI* rainbow = Find(L"color_rainbow_control");
        if (cursor && rainbow) {
            const RECT area = rainbow->FetchPos();
            const RECT old = cursor->FetchFloatPos();
            const int cw = old.right - old.left, ch = old.bottom - old.top;
            const int left = event.ptMouse.x - cw / 2 - area.left;
            const int top = event.ptMouse.y - ch / 2 - area.top;
            cursor->PutFloatPos(RECT{left, top, left + cw, top + ch});
            cursor->Invalidate();
            cursor->PutVisible(true);
        }
        RainbowDragging = false;
    }
    return true;
}

void ColorPicker::OnComponentTyped(CControlUI* field, BYTE& component) {
    bool clampedHigh = false;
    component = static_cast<BYTE>(ComponentValue(field->FetchText(), clampedHigh));
    if (clampedHigh) field->PutText(L"255");
    float h = 0.0f, s = 0.0f, l = 0.0f;
    RgbToHsl(ColorRef(red, green, blue), h, s, l);
    ShowHsl(h, s, l);
    ShowPreview(Argb(red, green, blue));
}

void ColorPicker::ReceiveNotification(UiNotification& notification) {
    CControlUI* sender = notification.sender;
    if (!sender) return;
    const UiString& name = sender->FetchName();
    if (UiEqualsNoCase(notification.type, L"click")) {
        if (UiEqualsNoCase(name, L"okbtn")) CloseWithCode(1);
        else if (UiEqualsNoCase(name, L"cancelbtn") || UiEqualsNoCase(name, L"closebtn")) CloseWithCode(2);
    } else if (UiEqualsNoCase(notification.type, L"valuechanged") && UiEqualsNoCase(name, L"color_lightness_slider")) {
        auto* slider = static_cast<CSliderUI*>(sender->AsInterface(L"SliderUI"));
        if (!slider) return;
        lightness = static_cast<float>(slider->FetchValue()) / 255.0f;
        DWORD picked = 0xFF000000u;
        HslToRgb(picked, hue, saturation, lightness);
        ShowPreview(picked);
        ShowRgb(static_cast<BYTE>(picked >> 16), static_cast<BYTE>(picked >> 8), static_cast<BYTE>(picked));
    } else if (UiEqualsNoCase(notification.type, L"textchanged")) {
        if (UiEqualsNoCase(name, L"r_edit")) OnComponentTyped(sender, red);
        else if (UiEqualsNoCase(name, L"g_edit")) OnComponentTyped(sender, green);
        else if (UiEqualsNoCase(name, L"b_edit")) OnComponentTyped(sender, blue);
    }
}
