#include "macro/format/StepCaptions.h"

#include <cstdio>

#include "toolkit/resources/UiText.h"

namespace {

// Captions are made for every step of every macro shown, so each is built in one buffer.
UiString IconPrefix(const CaptionStyle& style, StepIcon icon, std::size_t room) {
    UiString caption;
    caption.reserve(32 + room);
    caption += L"{x 4}{i ";
    caption += style.iconStrip;
    caption += L" 18 ";
    caption.push_back(static_cast<wchar_t>(L'0' + static_cast<int>(icon)));
    caption += L"}{x 4}";
    return caption;
}

void AppendNumber(UiString& out, std::int64_t number) {
    char digits[24];
    const int length = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(number));
    for (int i = 0; i < length; ++i) out.push_back(static_cast<wchar_t>(digits[i]));
}

}  // namespace

UiString NamedStepCaption(const CaptionStyle& style, StepIcon icon, std::wstring_view name) {
    UiString caption = IconPrefix(style, icon, name.size() + 4);
    UiAppendEscapedMarkup(caption, name);
    return caption;
}

UiString DelayCaption(const CaptionStyle& style, std::int64_t milliseconds) {
    UiString caption = IconPrefix(style, StepIcon::Delay, 16);
    AppendNumber(caption, milliseconds);
    return caption += L" ms";
}

UiString MoveXYCaption(const CaptionStyle& style, int x, int y) {
    UiString caption = IconPrefix(style, StepIcon::Move, 20);
    caption += L"X: ";
    AppendNumber(caption, x);
    caption += L"  Y: ";
    AppendNumber(caption, y);
    return caption;
}

UiString MoveAxisCaption(const CaptionStyle& style, wchar_t axis, int value) {
    UiString caption = IconPrefix(style, StepIcon::Move, 12);
    caption.push_back(axis);
    caption += style.axisColon ? L": " : L" ";
    AppendNumber(caption, value);
    return caption;
}
