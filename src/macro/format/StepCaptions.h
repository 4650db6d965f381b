#pragma once
// Captions of the step rows: an icon piece of the step icon strip, then the step's text, in the
// list's item markup. Every text that is not the program's own (key, button and modifier names)
// is escaped, so a name that holds markup is shown as it stands.
#include <cstdint>
#include <string_view>

#include "toolkit/resources/UiString.h"

enum class StepIcon { Delay = 0, Release = 1, Press = 2, Move = 3 };

// How a format's captions look: the icon strip's path (the mouse pages name it in "Image\", the
// keyboard manager without a folder) and whether a one-axis move shows "X: 5" or "X 5".
struct CaptionStyle {
    const wchar_t* iconStrip;
    bool axisColon;
};
inline constexpr CaptionStyle kMouseCaptions{L"Image\\macroicons.png", true};
inline constexpr CaptionStyle kKeyboardCaptions{L"macroicons.png", false};

// "{x 4}{i <strip> 18 <icon>}{x 4}<name>" with the name escaped.
UiString NamedStepCaption(const CaptionStyle& style, StepIcon icon, std::wstring_view name);
// "... <ms> ms" with the delay icon.
UiString DelayCaption(const CaptionStyle& style, std::int64_t milliseconds);
// "... X: <x>  Y: <y>" (two blanks before Y) with the move icon.
UiString MoveXYCaption(const CaptionStyle& style, int x, int y);
// "... X: <v>" or "... Y <v>" by the style, with the move icon; axis is L'X' or L'Y'.
UiString MoveAxisCaption(const CaptionStyle& style, wchar_t axis, int value);
// Icon of a press (code with bit 7 set) or a release.
inline StepIcon PressIcon(bool press) { return press ? StepIcon::Press : StepIcon::Release; }
