#pragma once
// What the 421x and 58K pages do alike with their sections and the pointer: a section label opens
// its tab of "Setting_switch_@" shown selected, a button's icon swaps its images while the pointer
// is over the button, and the LED animation plays while the pointer is over its button.
#include "pages/SectionLabels.h"
#include "pages/mouse421x/PageControls421x.h"

void SelectSettingsTab(const PageControls421x& controls, int tab);
// Every label reset, `label` shown selected and its tab opened.
void ShowSection(const PageControls421x& controls, const SectionLabels& labels, const UiString& label, int tab);
// The icon "profile_key_icon_@_#" of button n.
void HoverButton(const PageControls421x& controls, int n, bool entering);
// A "mouseenter" or "mouseleave" of the control `name`: buttons 1..buttons ("profile_key_@_#") and
// the LED animation's button ("mouse_led_gif_button_@") answer it, every other control is passed over.
void AnswerHover(const PageControls421x& controls, const UiString& name, bool entering, int buttons);
