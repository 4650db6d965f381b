#include "toolkit/resources/UiParse.h"

#include <climits>
#include <cstdint>

#include "toolkit/resources/UiTrace.h"

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

bool ParseHex(std::wstring_view digits, DWORD& value) {
    DWORD result = 0;
    for (wchar_t c : digits) {
        const int d = HexDigit(c);
        if (d < 0) return false;
        result = (result << 4) | static_cast<DWORD>(d);
    }
    value = result;
    return true;
}

bool ParseOneInt(std::wstring_view text, int& out) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == L'-' || text.front() == L'+')) {
        negative = text.front() == L'-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    int64_t value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9') return false;
        value = value * 10 + (c - L'0');
        if (value > static_cast<int64_t>(INT_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT_MIN || value > INT_MAX) return false;
    out = static_cast<int>(value);
    return true;
}

constexpr std::wstring_view kQuotEntity = L"&quot;";

// Replaces every "&quot;" by a double quote.
UiString DecodeQuotEntities(std::wstring_view text) {
    UiString result;
    result.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text.substr(i, kQuotEntity.size()) == kQuotEntity) {
            result += L'"';
            i += kQuotEntity.size();
        } else {
            result += text[i++];
        }
    }
    return result;
}

}  // namespace

bool UiParseColor(std::wstring_view text, DWORD& argb) {
    std::wstring_view digits;
    if (text.size() > 1 && text.front() == L'#') {
        digits = text.substr(1);
    } else if (text.size() > 2 && text[0] == L'0' && (text[1] == L'x' || text[1] == L'X')) {
        digits = text.substr(2);
        if (digits.size() != 8) return false;
    } else {
        return false;
    }
    if (digits.size() != 8 && digits.size() != 6) return false;
    DWORD value = 0;
    if (!ParseHex(digits, value)) return false;
    argb = digits.size() == 6 ? (0xFF000000u | value) : value;
    return true;
}

bool UiParseBool(std::wstring_view text) { return UiEqualsNoCase(text, L"true"); }

bool UiParseInts(std::wstring_view text, int* out, int count) {
    if (count <= 0) return false;
    std::vector<int> values;
    values.reserve(static_cast<size_t>(count));
    while (true) {
        const size_t comma = text.find(L',');
        int value = 0;
        if (!ParseOneInt(text.substr(0, comma), value)) return false;
        values.push_back(value);
        if (values.size() > static_cast<size_t>(count)) return false;
        if (comma == std::wstring_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    if (values.size() != static_cast<size_t>(count)) return false;
    for (int i = 0; i < count; ++i) out[i] = values[static_cast<size_t>(i)];
    return true;
}

bool UiParseInt(std::wstring_view text, int& out) { return UiParseInts(text, &out, 1); }

std::vector<std::pair<UiString, UiString>> UiParseAttributeList(std::wstring_view text) {
    std::vector<std::pair<UiString, UiString>> pairs;
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsBlank(text[i])) ++i;
    };
    while (true) {
        skipBlanks();
        if (i >= text.size()) break;
        const size_t nameStart = i;
        while (i < text.size() && text[i] != L'=' && !IsBlank(text[i])) ++i;
        const std::wstring_view name = text.substr(nameStart, i - nameStart);
        skipBlanks();
        if (name.empty() || i >= text.size() || text[i] != L'=') break;
        ++i;
        skipBlanks();
        if (i >= text.size()) break;
        // A value opens with ' or " (or "&quot;", which code writes for ") and ends at the same mark.
        std::wstring_view closer;
        if (text[i] == L'\'') {
            closer = L"'";
        } else if (text[i] == L'"') {
            closer = L"\"";
        } else if (text.substr(i, kQuotEntity.size()) == kQuotEntity) {
            closer = kQuotEntity;
        } else {
            break;
        }
        i += closer.size();
        const size_t end = text.find(closer, i);
        if (end == std::wstring_view::npos) break;
        pairs.emplace_back(UiString(name), DecodeQuotEntities(text.substr(i, end - i)));
        i = end + closer.size();
    }
    if (i < text.size()) UiTrace(L"attribute list malformed at: " + UiString(text.substr(i)));
    return pairs;
}
