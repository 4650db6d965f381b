#pragma once
// The LED group of the 421x pages without an LED strip: mode options, light choice and speed
// slider, written by command 8. The refresh sets the controls silently, so showing the device's
// values sends nothing back to it.
#include "core/data/DeviceSettings.h"
#include "pages/mouse421x/PageControls421x.h"

struct LedGroupChip421x {
    // The option of each mode value 0..modeCount-1; none: the options "result_LED_mode_#_@"
    // (# 0 to 6) carry their mode value in their user data.
    const wchar_t* const* modeOptions;
    int modeCount;
    int* lightFlag;  // the light choice: 1 all, 0 half
    // Command 8, with the page's colour-mode text (the user data of "result_mode_speed_@").
    bool (*write)(const UiString& colourMode);
};

class LedGroup421x {
public:
    static constexpr int kCommand = 8;

    LedGroup421x(const LedGroupChip421x& chip, DeviceSettings421x& record) : chip_(chip), record_(record) {}

    // The colour-mode text from the layout, before the controls exist (the loads take it).
    void TakeLayoutValues(const UiLayoutDocument& layout, const wchar_t* suffix);
    const UiString& ColourMode() const { return colourMode_; }
    void Refresh(const PageControls421x& page) const;
    bool Notice(const PageControls421x& page, const UiString& type, CControlUI* sender, const RaiseCommand421x& raise);
    bool Write() const { return chip_.write(colourMode_); }

private:
    // The mode value the option named `name` stands for; none when it is no mode option.
    std::optional<int> ModeOf(const PageControls421x& page, const UiString& name) const;
    COptionUI* ModeOption(const PageControls421x& page, int mode) const;

    const LedGroupChip421x& chip_;
    DeviceSettings421x& record_;
    UiString colourMode_;
};
