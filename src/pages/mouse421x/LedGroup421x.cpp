#include "pages/mouse421x/LedGroup421x.h"

#include <cwchar>

namespace {

constexpr wchar_t kNumberedMode[] = L"result_LED_mode_#_@";
constexpr int kNumberedModes = 7;
constexpr wchar_t kSpeed[] = L"result_mode_speed_@";
constexpr wchar_t kLightAll[] = L"result_LED_light_all_@";
constexpr wchar_t kLightHalf[] = L"result_LED_light_half_@";

int DecimalOf(const UiString& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }

}  // namespace

void LedGroup421x::TakeLayoutValues(const UiLayoutDocument& layout, const wchar_t* suffix) {
    const UiString speed = ChipControlName(kSpeed, suffix);
    if (layout.Find(speed)) colourMode_ = layout.UserData(speed);
}

COptionUI* LedGroup421x::ModeOption(const PageControls421x& page, int mode) const {
    if (chip_.modeOptions) {
        if (mode < 0 || mode >= chip_.modeCount) return nullptr;
        return page.As<COptionUI>(L"OptionUI", chip_.modeOptions[mode]);
    }
    for (int i = 0; i < kNumberedModes; ++i) {
        CControlUI* option = page.Find(kNumberedMode, i);
        if (option && DecimalOf(option->FetchUserData()) == mode)
            return static_cast<COptionUI*>(option->AsInterface(L"OptionUI"));
    }
    return nullptr;
}

std::optional<int> LedGroup421x::ModeOf(const PageControls421x& page, const UiString& name) const {
    if (chip_.modeOptions) {
        for (int mode = 0; mode < chip_.modeCount; ++mode) {
            if (page.Is(name, chip_.modeOptions[mode])) return mode;
        }
        return std::nullopt;
    }
    for (int i = 0; i < kNumberedModes; ++i) {
        if (!page.Is(name, kNumberedMode, i)) continue;
        CControlUI* option = page.Find(kNumberedMode, i);
        return option ? DecimalOf(option->FetchUserData()) : 0;
    }
    return std::nullopt;
}

void LedGroup421x::Refresh(const PageControls421x& page) const {
    if (auto* light = page.As<COptionUI>(L"OptionUI", *chip_.lightFlag ? kLightAll : kLightHalf))
        light->PutSelected(true, false);
    if (COptionUI* mode = ModeOption(page, record_.ledBreathMode)) mode->PutSelected(true, false);
    if (auto* speed = page.As<CSliderUI>(L"SliderUI", kSpeed)) speed->PutValue(record_.ledBreathRate[0]);
}

bool LedGroup421x::Notice(const PageControls421x& page, const UiString& type, CControlUI* sender,
                          const RaiseCommand421x& raise) {
    const UiString& name = sender->FetchName();
    if (UiEqualsNoCase(type, L"valuechanged")) {
        if (!page.Is(name, kSpeed)) return false;
        auto* speed = static_cast<CSliderUI*>(sender->AsInterface(L"SliderUI"));
        if (speed) record_.ledBreathRate[0] = speed->FetchValue();
        raise(kCommand);
        return true;
    }
    if (!UiEqualsNoCase(type, L"selectchanged")) return false;
    const bool all = page.Is(name, kLightAll);
    const std::optional<int> mode = ModeOf(page, name);
    if (!all && !page.Is(name, kLightHalf) && !mode) return false;
    // Options of a group report only their own selection; the one losing it is silent.
    auto* option = static_cast<COptionUI*>(sender->AsInterface(L"OptionUI"));
    if (option && !option->FetchSelected()) return true;
    if (mode) record_.ledBreathMode = *mode;
    else *chip_.lightFlag = all ? 1 : 0;
    raise(kCommand);
    return true;
}
