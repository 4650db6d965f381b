/*
 * Marks the selected report rate by swapping an icon's two stored images between its normal and
 * pushed states. The images come from the shared array, which must be filled before the first
 * update.
 */
#include "pages/mouse421x/ReportRateIcons.h"

#include "core/shell/ControlLookup.h"
#include "pages/mouse421x/PageLayoutValues.h"

std::array<UiString, 8> ReportRateIconImages;

namespace {

// The range check also guards First and Second, which index the array without a check of their
// own.
CButtonUI* Icon(CPaintManagerUI& manager, int rate, const wchar_t* suffix) {
    if (rate < 1 || rate > 4) return nullptr;
    const UiString name = ChipControlName(L"result_report_icon_rate#_@", suffix, rate);
    return LookupAs<CButtonUI>(manager, name.c_str(), L"ButtonUI");
}

// Two neighbouring entries belong to a rate: rate 3 has its first image at index 4 and its second
// at 5.
const UiString& First(int rate) { return ReportRateIconImages[static_cast<std::size_t>(rate - 1) * 2]; }
const UiString& Second(int rate) { return ReportRateIconImages[static_cast<std::size_t>(rate - 1) * 2 + 1]; }

}  // namespace

void UpdateReportRateIcons(int newRate, int oldRate, const wchar_t* suffix, CPaintManagerUI& manager) {
    // The old icon is handled first, so when both rates are equal the icon ends up selected.
    if (CButtonUI* icon = Icon(manager, oldRate, suffix)) {
        icon->PutNormalImage(First(oldRate));
        icon->PutPushedImage(Second(oldRate));
    }
    if (CButtonUI* icon = Icon(manager, newRate, suffix)) {
        icon->PutPushedImage(First(newRate));
        icon->PutNormalImage(Second(newRate));
    }
}
