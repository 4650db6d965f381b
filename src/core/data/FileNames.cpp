#include "core/data/FileNames.h"

#include <array>

#include "toolkit/resources/UiString.h"

namespace {

bool IsReservedDeviceName(std::wstring_view name) {
    // Windows treats "CON.hex" or "CON " like "CON".
    std::wstring_view stem = name.substr(0, name.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') stem.remove_suffix(1);
    constexpr std::array<std::wstring_view, 4> kPlain = {L"CON", L"PRN", L"AUX", L"NUL"};
    for (const auto reserved : kPlain)
        if (UiEqualsNoCase(stem, reserved)) return true;
    if (stem.size() == 4 && stem[3] >= L'1' && stem[3] <= L'9')
        return UiEqualsNoCase(stem.substr(0, 3), L"COM") || UiEqualsNoCase(stem.substr(0, 3), L"LPT");
    return false;
}

}  // namespace

bool IsPlainFileName(std::wstring_view name) {
    if (name.empty() || name == L"." || name == L"..") return false;
    for (const wchar_t c : name)
        if (c < 0x20 || c == 0x7F || std::wstring_view(L"\\/:*?\"<>|").find(c) != std::wstring_view::npos)
            return false;
    if (name.front() == L' ' || name.back() == L' ' || name.back() == L'.') return false;
    return !IsReservedDeviceName(name);
}
