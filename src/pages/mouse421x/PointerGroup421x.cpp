/*
 * Keeps the global SystemMouseSettings record and the page's controls in step, in both directions.
 * Refresh copies the record to the controls. Notice takes a changed control's value into the
 * record and then applies the whole record, or resets it and refreshes on a click on the defaults
 * button. A false result from Notice leaves the notification to the page's own handlers.
 */
#include "pages/mouse421x/PointerGroup421x.h"

#include "core/system/SystemMouseSettings.h"

namespace {

constexpr wchar_t kPrecision[] = L"result_mouse_system_iscontrol_@";
constexpr wchar_t kScreen[] = L"result_mouse_system_isscreen_@";
constexpr wchar_t kSpeed[] = L"mouse_system_speed_@";
constexpr wchar_t kDoubleClick[] = L"mouse_system_double_speed_@";
constexpr wchar_t kWheelLines[] = L"mouse_system_screen_speed_@";
constexpr wchar_t kDefaults[] = L"result_default_mouse_system_@";

// Falls back to `otherwise` when the layout has no such slider, so callers pass the stored value
// to keep it unchanged.
int SliderValue(const PageControls421x& page, const wchar_t* pattern, int otherwise) {
    auto* slider = page.As<CSliderUI>(L"SliderUI", pattern);
    return slider ? slider->FetchValue() : otherwise;
}

// A sender that is not a check box counts as unchecked.
bool Checked(CControlUI* sender) {
    auto* box = static_cast<CCheckBoxUI*>(sender->AsInterface(L"CheckBoxUI"));
    return box && box->FetchChecked();
}

}  // namespace

namespace PointerGroup421x {

void Refresh(const PageControls421x& page) {
    const SystemMouseSettingsRecord& settings = SystemMouseSettings;
    // The false keeps the change silent; a notification here would come back through Notice and
    // apply the settings again.
    if (auto* box = page.As<CCheckBoxUI>(L"CheckBoxUI", kPrecision)) box->PutChecked(settings.precisionFlag != 0, false);
    if (auto* slider = page.As<CSliderUI>(L"SliderUI", kSpeed)) slider->PutValue(settings.pointerSpeedLevel);
    if (auto* slider = page.As<CSliderUI>(L"SliderUI", kDoubleClick)) slider->PutValue(settings.doubleClickLevel);
    const bool byScreen = settings.pageScrollFlag != 0;
    auto* lines = page.As<CSliderUI>(L"SliderUI", kWheelLines);
    if (lines) {
        // While whole screens are scrolled, the slider is disabled and its position left alone, as
        // the line count is not in use.
        lines->PutEnabled(!byScreen);
        if (!byScreen) lines->PutValue(settings.wheelLines);
    }
    if (auto* box = page.As<CCheckBoxUI>(L"CheckBoxUI", kScreen)) box->PutChecked(byScreen, false);
}

bool Notice(const PageControls421x& page, const UiString& type, CControlUI* sender) {
    const UiString& name = sender->FetchName();
    SystemMouseSettingsRecord& settings = SystemMouseSettings;
    if (UiEqualsNoCase(type, L"click")) {
        if (!page.Is(name, kDefaults)) return false;
        ResetSystemMouseSettings();
        Refresh(page);
        return true;
    }
    if (UiEqualsNoCase(type, L"selectchanged")) {
        if (page.Is(name, kPrecision)) {
            settings.precisionFlag = Checked(sender) ? 1 : 0;
            // Takes the speed the slider shows along with the flag, so that both are applied
            // together.
            settings.pointerSpeedLevel = SliderValue(page, kSpeed, settings.pointerSpeedLevel);
        } else if (page.Is(name, kScreen)) {
            settings.pageScrollFlag = Checked(sender) ? 1 : 0;
            if (CControlUI* lines = page.Find(kWheelLines)) lines->PutEnabled(settings.pageScrollFlag == 0);
            // Switching whole screens off thus resumes with the line count the slider still shows.
            settings.wheelLines = SliderValue(page, kWheelLines, settings.wheelLines);
        } else {
            // Leaves before the apply, so another group's check box never touches the system
            // settings.
            return false;
        }
        ApplySystemMouseSettings();
        return true;
    }
    if (UiEqualsNoCase(type, L"valuechanged")) {
        auto* slider = static_cast<CSliderUI*>(sender->AsInterface(L"SliderUI"));
        if (!slider) return false;
        const int value = slider->FetchValue();
        if (page.Is(name, kSpeed)) settings.pointerSpeedLevel = value;
        else if (page.Is(name, kDoubleClick)) settings.doubleClickLevel = value;
        else if (page.Is(name, kWheelLines)) settings.wheelLines = value;
        else return false;
        ApplySystemMouseSettings();
        return true;
    }
    return false;
}

}  // namespace PointerGroup421x
