#include "library/model/RandomTime.h"

#include <cwctype>

std::optional<int> RandomTimeOfText(const UiString& text) {
    std::size_t at = 0;
    while (at < text.size() && text[at] == L' ') ++at;
    if (at == text.size() || !std::iswdigit(text[at])) return std::nullopt;
    int value = 0;
    for (; at < text.size() && std::iswdigit(text[at]); ++at) {
        value = value * 10 + (text[at] - L'0');
        if (value > 255) return std::nullopt;
    }
    return value == 0 ? 1 : value;
}
