#pragma once
// The toolkit's string type and its one case-insensitive comparison.
#include <string>
#include <string_view>

using UiString = std::wstring;

// Ordinal comparison without regard to case (CompareStringOrdinal with ignore-case).
bool UiEqualsNoCase(std::wstring_view a, std::wstring_view b);
