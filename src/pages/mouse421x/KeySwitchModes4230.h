#pragma once
// The 4230's key switch modes: check boxes that rewrite two combination-key records of the device
// and byte 3 of the matching buttons (command 12). The boxes are read and kept consistent on the
// user-interface thread when the command is raised; the write worker uses that copy.
#include <mutex>

#include "core/data/DeviceSettings.h"
#include "pages/mouse421x/PageControls421x.h"

struct KeySwitchStates4230 {
    bool backLed = false, middle = false, cpi = false, cpiUp = false, cpiDown = false, back = false, forward = false;
};

class KeySwitchModes4230 {
public:
    static constexpr int kCommand = 12;

    explicit KeySwitchModes4230(DeviceSettings421x& record) : record_(record) {}

    // Ticks the boxes the device's buttons and records show, silently.
    void Refresh(const PageControls421x& page) const;
    bool Notice(const PageControls421x& page, const UiString& type, CControlUI* sender, const RaiseCommand421x& raise);
    // Command 12: recodes the tables in memory and sends both records. Write worker.
    bool Write();

private:
    DeviceSettings421x& record_;
    std::mutex lock_;
    KeySwitchStates4230 raised_;
};

// The changes of command 12 to the record for the given boxes: byte 3 of the key-switch buttons of
// tables 0 and 1 and both combination records.
void ApplyKeySwitchModes4230(DeviceSettings421x& record, const KeySwitchStates4230& states);
