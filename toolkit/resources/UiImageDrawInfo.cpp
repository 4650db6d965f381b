#include "toolkit/resources/UiImage.h"

#include <algorithm>

#include "toolkit/resources/UiParse.h"

namespace {

bool ParseRect(const UiString& text, RECT& rect) {
    int v[4];
    if (!UiParseInts(text, v, 4)) return false;
    rect = RECT{v[0], v[1], v[2], v[3]};
    return true;
}

}  // namespace

UiImageDrawInfo::UiImageDrawInfo(const UiString& drawText) {
    const size_t first = drawText.find_first_not_of(L" \t\r\n");
    if (first == UiString::npos) return;
    const size_t last = drawText.find_last_not_of(L" \t\r\n");
    const UiString text = drawText.substr(first, last + 1 - first);
    // Skin file names hold no '=', so a text without one is a bare path.
    if (text.find(L'=') == UiString::npos) {
        file = text;
        return;
    }
    for (const auto& [name, value] : UiParseAttributeList(text)) {
        if (UiEqualsNoCase(name, L"file")) {
            file = value;
        } else if (UiEqualsNoCase(name, L"source")) {
            hasSource = ParseRect(value, source);
        } else if (UiEqualsNoCase(name, L"dest")) {
            hasDest = ParseRect(value, dest);
        } else if (UiEqualsNoCase(name, L"corner")) {
            if (!ParseRect(value, corner)) corner = RECT{};
        } else if (UiEqualsNoCase(name, L"fade")) {
            int value255 = 255;
            if (UiParseInt(value, value255)) fade = std::clamp(value255, 0, 255);
        }
    }
}
