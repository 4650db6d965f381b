#pragma once
// The report-rate icons "result_report_icon_rate1_<suffix>" to "..._rate4_<suffix>" of the three
// 421x pages and the one image set they share.
#include <array>

#include "toolkit/UiToolkit.h"

// First and second image of the icons of rates 1 to 4, filled by the last page that has all four.
extern std::array<UiString, 8> ReportRateIconImages;

// Gives icon `oldRate` its unselected look and icon `newRate` its selected look; a rate outside
// 1 to 4 (the callers pass -1 or 0 for none) or a missing icon is skipped.
void UpdateReportRateIcons(int newRate, int oldRate, const wchar_t* suffix, CPaintManagerUI& manager);
