#pragma once
// What one 421x chip's page does beyond the shared shape: its own sub-pages, reads, controls and
// command codes. The page owns one object of its chip's kind; a chip with nothing of its own
// uses this base, which does nothing.
#include "pages/mouse421x/PageControls421x.h"

class MainFrame;

class ChipFeatures421x {
public:
    virtual ~ChipFeatures421x() = default;

    // A sub-page of the chip's own for `tag`; none when the tag is not one.
    virtual CControlUI* MakeCustomControl(const wchar_t* /*tag*/, MainFrame& /*owner*/) { return nullptr; }
    // Reads after the shared reads of a load; worker, device open.
    virtual void Load() {}
    // The last steps of the page's refresh.
    virtual void Refresh(const PageControls421x& /*page*/) {}
    // True when the notification was for the chip's own controls.
    virtual bool Notice(const PageControls421x& /*page*/, const UiString& /*type*/, CControlUI* /*sender*/,
                        const RaiseCommand421x& /*raise*/) {
        return false;
    }
    // A command code of the chip's own; true when it was one. Write worker.
    virtual bool Execute(int /*code*/) { return false; }
    // The LED section opened on the LED strip editor.
    virtual void LedSectionShown() {}
};
