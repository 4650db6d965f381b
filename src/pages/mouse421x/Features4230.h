#pragma once
// What only the 4230 page has: the key switch modes (command 12) and the random time (command 13).
#include "pages/mouse421x/ChipFeatures421x.h"
#include "pages/mouse421x/KeySwitchModes4230.h"

class Features4230 final : public ChipFeatures421x {
public:
    static constexpr int kRandomTimeCommand = 13;

    Features4230();

    void Load() override;
    void Refresh(const PageControls421x& page) override;
    bool Notice(const PageControls421x& page, const UiString& type, CControlUI* sender,
                const RaiseCommand421x& raise) override {
        return keySwitchModes_.Notice(page, type, sender, raise);
    }
    bool Execute(int code) override;

private:
    // Its controls are set silently: the page handles none of their notifications.
    void RefreshRandomTime(const PageControls421x& page) const;

    KeySwitchModes4230 keySwitchModes_;
};
