#include "macro/format/StepCaptions.h"

#include <string>

#include "toolkit/resources/UiText.h"

namespace {

UiString IconPrefix(const CaptionStyle& style, StepIcon icon) {
    return UiString(L"{x 4}{i ") + style.iconStrip + L" 18 " + std::to_wstring(static_cast<int>(icon)) + L"}{x 4}";
}

}  // namespace

UiString NamedStepCaption(const CaptionStyle& style, StepIcon icon, std::wstring_view name) {
    return IconPrefix(style, icon) + UiEscapeMarkup(name);
}

UiString DelayCaption(const CaptionStyle& style, std::int64_t milliseconds) {
    return IconPrefix(style, StepIcon::Delay) + std::to_wstring(milliseconds) + L" ms";
}

UiString MoveXYCaption(const CaptionStyle& style, int x, int y) {
    return IconPrefix(style, StepIcon::Move) + L"X: " + std::to_wstring(x) + L"  Y: " + std::to_wstring(y);
}

UiString MoveAxisCaption(const CaptionStyle& style, wchar_t axis, int value) {
    UiString caption = IconPrefix(style, StepIcon::Move);
    caption.push_back(axis);
    caption += style.axisColon ? L": " : L" ";
    return caption + std::to_wstring(value);
}
