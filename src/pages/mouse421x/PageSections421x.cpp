/*
 * Looks up controls by name pattern and drives them for section clicks and pointer moves; a layout
 * without the tab control or the animation is passed over.
 */
#include "pages/mouse421x/PageSections421x.h"

void SelectSettingsTab(const PageControls421x& controls, int tab) {
    if (auto* tabs = controls.As<CTabLayoutUI>(L"TabLayoutUI", L"Setting_switch_@")) tabs->SelectItem(tab);
}

void ShowSection(const PageControls421x& controls, const SectionLabels& labels, const UiString& label, int tab) {
    // The reset comes before the selection, which it would otherwise undo.
    labels.Reset(controls.Manager());
    labels.ShowSelected(controls.Manager(), label);
    SelectSettingsTab(controls, tab);
}

void HoverButton(const PageControls421x& controls, int n, bool entering) {
    HoverButtonIcon(controls.As<CButtonUI>(L"ButtonUI", L"profile_key_icon_@_#", n), entering);
}

void AnswerHover(const PageControls421x& controls, const UiString& name, bool entering, int buttons) {
    // IndexOf yields 0 for no match, so the button number doubles as the test.
    if (const int n = controls.IndexOf(name, L"profile_key_@_#", buttons)) HoverButton(controls, n, entering);
    if (controls.Is(name, L"mouse_led_gif_button_@")) {
        if (auto* gif = controls.As<CGifAnimUI>(L"GifAnimUI", L"mouse_led_gif_@"))
            entering ? gif->StartAnimation() : gif->StopAnimation();
    }
}
