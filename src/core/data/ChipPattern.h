#pragma once
// The names a chip's pages, editors and layouts use, made from one pattern for every chip.
#include <string_view>

#include "toolkit/UiToolkit.h"

// `pattern` with every "@" replaced by the chip suffix and every "#" by `number`.
UiString ExpandChipPattern(std::wstring_view pattern, const wchar_t* suffix, std::wstring_view number = {});
