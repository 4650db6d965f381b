#pragma once
// What only the 4217 page has: the LED strip editor's sub-page and its commands 12 to 14.
#include "pages/mouse421x/ChipFeatures421x.h"

class Features4217 final : public ChipFeatures421x {
public:
    CControlUI* MakeCustomControl(const wchar_t* tag, MainFrame& owner) override;
    bool Execute(int code) override;
    void LedSectionShown() override;
};
