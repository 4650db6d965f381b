#include "pages/SectionLabels.h"

namespace {

constexpr int kFontNormal = 3;
constexpr int kFontSelected = 4;

CButtonUI* ButtonOf(CPaintManagerUI& manager, const UiString& name) {
    CControlUI* control = manager.LookupControlByName(name);
    return control ? static_cast<CButtonUI*>(control->AsInterface(L"ButtonUI")) : nullptr;
}

}  // namespace

void SectionLabels::Take(CPaintManagerUI& manager, const std::vector<UiString>& names, const UiString& colourSource) {
    labels_.clear();
    for (const UiString& name : names)
        if (CButtonUI* button = ButtonOf(manager, name))
            labels_.push_back({name, button->FetchNormalImage(), button->FetchPushedImage()});
    if (CButtonUI* source = ButtonOf(manager, colourSource)) {
        selectedTextColour_ = source->FetchPushedTextColor();
        normalTextColour_ = source->FetchTextColor();
    }
}

void SectionLabels::Reset(CPaintManagerUI& manager) const {
    for (const Label& label : labels_) {
        CButtonUI* button = ButtonOf(manager, label.name);
        if (!button) continue;
        button->PutNormalImage(label.normalImage);
        button->PutFont(kFontNormal);
        button->PutTextColor(normalTextColour_);
    }
}

void SectionLabels::ShowSelected(CPaintManagerUI& manager, const UiString& name, bool selectedColour) const {
    CButtonUI* button = ButtonOf(manager, name);
    if (!button) return;
    button->PutNormalImage(button->FetchPushedImage());
    button->PutFont(kFontSelected);
    if (selectedColour) button->PutTextColor(selectedTextColour_);
}

void HoverButtonIcon(CButtonUI* icon, bool entering) {
    if (!icon) return;
    const wchar_t* state = entering ? L"MouseEnter" : L"MouseLeave";
    if (icon->FetchUserData() == state) return;
    const UiString normal = icon->FetchNormalImage();
    icon->PutNormalImage(icon->FetchPushedImage());
    icon->PutPushedImage(normal);
    icon->PutUserData(state);
}
