#pragma once
// The section labels of a mouse page (profile labels, macros, advanced, LED, rapid fire): each
// shows its pushed image as its normal one, a larger font and the selected text colour while its
// section is open. Also the button icons that swap their images while the pointer is over them.
#include <vector>

#include "toolkit/UiToolkit.h"

class SectionLabels {
public:
    // Remembers the images of the labels of `names` the layout has, and the text colours of
    // `colourSource`.
    void Take(CPaintManagerUI& manager, const std::vector<UiString>& names, const UiString& colourSource);
    // Every label with its normal image, font and colour.
    void Reset(CPaintManagerUI& manager) const;
    void ShowSelected(CPaintManagerUI& manager, const UiString& name, bool selectedColour = true) const;

private:
    struct Label {
        UiString name, normalImage, pushedImage;
    };
    std::vector<Label> labels_;
    DWORD selectedTextColour_ = 0;
    DWORD normalTextColour_ = 0;
};

// Exchanges the icon's normal and pushed images once on entering and once on leaving; a missing
// icon is skipped.
void HoverButtonIcon(CButtonUI* icon, bool entering);
