#include "assign/KeyEditChoice.h"

#include <cwctype>

std::uint32_t ItemValue(const UiString& userData) {
    std::size_t i = 0;
    while (i < userData.size() && std::iswspace(userData[i])) ++i;
    bool negative = false;
    if (i < userData.size() && (userData[i] == L'+' || userData[i] == L'-')) negative = userData[i++] == L'-';
    std::uint32_t value = 0;
    for (; i < userData.size() && userData[i] >= L'0' && userData[i] <= L'9'; ++i)
        value = value * 10 + static_cast<std::uint32_t>(userData[i] - L'0');
    return negative ? 0u - value : value;
}
