#pragma once
// Values a 421x page takes from its layout's texts, each checked where it comes in.
#include <optional>
#include <vector>

#include "toolkit/UiToolkit.h"

// `pattern` with every "@" replaced by the chip suffix and every "#" by n.
UiString ChipControlName(const wchar_t* pattern, const wchar_t* suffix, int n = 0);
// A mouse chip's page layout, "XML\MousePage_<suffix>.xml".
inline UiString MousePageLayoutFile(const wchar_t* suffix) { return ChipControlName(L"XML\\MousePage_@.xml", suffix); }

// The comma-terminated values of `userData` (the text after the last comma is dropped), then "0"
// until the list holds `padTo` entries or, with padTo below 0, once per value.
std::vector<UiString> BuildDpiTextList(const UiString& userData, int padTo = -1);

// The display text of a DPI value, none when the value indexes no entry.
std::optional<UiString> DpiTextAt(const std::vector<UiString>& texts, int value);

// The button count from the user data of the button container (decimal), else its child count;
// kept within 0 to 64.
int ButtonCountFrom(const UiString& userData, int childCount);

// Only an address starting with "http://" or "https://" (any case) is opened.
bool IsWebAddress(const UiString& text);
