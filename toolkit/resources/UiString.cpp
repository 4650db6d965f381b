#include "toolkit/resources/UiString.h"

#include <windows.h>

bool UiEqualsNoCase(std::wstring_view a, std::wstring_view b) {
    // Ordinal case folding maps code unit to code unit, so lengths must match; it also spares
    // CompareStringOrdinal the null pointer of an empty view, which it refuses.
    if (a.size() != b.size()) return false;
    if (a.empty()) return true;
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}
