#include "toolkit/resources/UiString.h"

#include <windows.h>

namespace {

bool IsAsciiLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z'); }

}  // namespace

// Layout building compares attribute and tag names by the ten thousand: ASCII pairs are folded here, and only
// text past the first pair beyond ASCII goes to the system's ordinal folding.
bool UiEqualsNoCase(std::wstring_view a, std::wstring_view b) {
    // Ordinal case folding maps code unit to code unit, so lengths must match; it also spares
    // CompareStringOrdinal the null pointer of an empty view, which it refuses.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const wchar_t x = a[i], y = b[i];
        if (x == y) continue;
        if (x < 0x80 && y < 0x80) {
            if ((x ^ y) != 0x20 || !IsAsciiLetter(x)) return false;
            continue;
        }
        const int rest = static_cast<int>(a.size() - i);
        return CompareStringOrdinal(a.data() + i, rest, b.data() + i, rest, TRUE) == CSTR_EQUAL;
    }
    return true;
}
