#pragma once
// The device side of binding a macro to a 421x button: releasing the macro the button held when no
// other button uses it, placing the chosen macro on the device, and re-pointing the other macro
// buttons at the slots the device gives after each change. Each re-binding reads the slots from a
// copy of the device list taken just before its own change, so a release followed by a placement
// never maps the already re-pointed buttons a second time. User-interface thread.
#include <optional>

#include "assign/KeyEditChip421x.h"

class MacroPlacement421x {
public:
    // `table`, `buttonIndex`: the edited button, left out of the re-binding.
    MacroPlacement421x(const KeyEditChip421x& chip, int table, int buttonIndex)
        : chip_(chip), table_(table), buttonIndex_(buttonIndex) {}

    // Deletes the macro that `oldCode` names from the device when this button alone uses it and
    // renumbers the device list; true when the macro left the device.
    bool ReleaseOldMacro(const ButtonCode421x& oldCode) const;
    // The code of `macro` on the device: found there (same slot and name) or appended; none when
    // the device refused it or gave no slot.
    std::optional<ButtonCode421x> PlaceMacro(const MacroEntryPtr& macro) const;

private:
    // Re-points the other macro buttons from the slots of `before` to the device list's.
    void RebindOtherButtons(const MacroList& before) const;

    const KeyEditChip421x& chip_;
    const int table_;
    const int buttonIndex_;
};
