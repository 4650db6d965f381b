#include "pages/mouse421x/DpiLevelView.h"

#include "core/color/ColorPicker.h"
#include "pages/mouse421x/PageLayoutValues.h"

namespace {

bool HasLevel(const std::vector<DpiLevel>& levels, int n) { return n >= 1 && static_cast<std::size_t>(n) <= levels.size(); }

}  // namespace

DWORD LevelColour(const DpiLevel& level) {
    return 0xFF000000u | (static_cast<DWORD>(level.red & 0xFF) << 16) | (static_cast<DWORD>(level.green & 0xFF) << 8) |
           static_cast<DWORD>(level.blue & 0xFF);
}

void ShowDpiLevel(const PageControls421x& controls, int n, const DpiLevel& level, const std::vector<UiString>& dpiTexts) {
    if (auto* slider = controls.As<CSliderUI>(L"SliderUI", L"result_DPI#_slider_@", n)) slider->PutValue(level.dpi);
    if (CControlUI* edit = controls.Find(L"result_DPI#_edit_@", n))
        if (const auto text = DpiTextAt(dpiTexts, level.dpi)) edit->PutText(*text);
    if (CControlUI* swatch = controls.Find(L"result_DPI#_color_@", n)) swatch->PutBkColor(LevelColour(level));
}

bool PickDpiLevelColour(CWindowWnd& owner, const PageControls421x& controls, std::vector<DpiLevel>& levels, int n,
                        const std::function<bool()>& mayChange) {
    if (!HasLevel(levels, n)) return false;
    DWORD colour = LevelColour(levels[static_cast<std::size_t>(n - 1)]);
    if (!(new ColorPicker(owner))->PickColor(colour)) return false;
    if (!mayChange() || !HasLevel(levels, n)) return false;
    CControlUI* swatch = controls.Find(L"result_DPI#_color_@", n);
    if (!swatch) return false;
    DpiLevel& level = levels[static_cast<std::size_t>(n - 1)];
    level.red = static_cast<int>((colour >> 16) & 0xFF);
    level.green = static_cast<int>((colour >> 8) & 0xFF);
    level.blue = static_cast<int>(colour & 0xFF);
    swatch->PutBkColor(colour);
    return true;
}
