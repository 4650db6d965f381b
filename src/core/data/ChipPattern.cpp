#include "core/data/ChipPattern.h"

UiString ExpandChipPattern(std::wstring_view pattern, const wchar_t* suffix, std::wstring_view number) {
    UiString name;
    for (const wchar_t c : pattern) {
        if (c == L'@') name += suffix;
        else if (c == L'#') name += number;
        else name += c;
    }
    return name;
}
