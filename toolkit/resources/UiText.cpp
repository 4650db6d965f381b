#include "toolkit/resources/UiText.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTextAhead.h"
#include "toolkit/resources/UiTextLayer.h"

namespace {

int Scale(int value, int dpiPercent) { return MulDiv(value, dpiPercent, 100); }

// One piece of a marked-up line: text, a gap, or one piece of an image strip.
struct Run {
    enum class Kind { Text, Gap, Image } kind = Kind::Text;
    UiString text;   // Text: the characters; Image: the file
    int gap = 0;     // Gap: layout units
    int count = 1, index = 0;   // Image: strip pieces and the piece drawn
    // Measured: size in pixels, and the image part drawn.
    int width = 0, height = 0;
    RECT source{};
};

std::vector<std::wstring_view> SplitBlanks(std::wstring_view text) {
    std::vector<std::wstring_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != L' ' && text[i] != L'\t') ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// "x N" or "i file count index" (the file may hold blanks); none for anything else.
std::optional<Run> ParseTag(std::wstring_view body) {
    const std::vector<std::wstring_view> tokens = SplitBlanks(body);
    if (tokens.size() == 2 && tokens[0] == L"x") {
        Run gap;
        gap.kind = Run::Kind::Gap;
        if (!UiParseInt(tokens[1], gap.gap) || gap.gap < 0) return std::nullopt;
        return gap;
    }
    if (tokens.size() >= 4 && tokens[0] == L"i") {
        Run image;
        image.kind = Run::Kind::Image;
        const size_t n = tokens.size();
        if (!UiParseInt(tokens[n - 2], image.count) || !UiParseInt(tokens[n - 1], image.index)) return std::nullopt;
        if (image.count < 1 || image.index < 0 || image.index >= image.count) return std::nullopt;
        const size_t fileStart = static_cast<size_t>(tokens[1].data() - body.data());
        const size_t fileEnd = static_cast<size_t>(tokens[n - 3].data() + tokens[n - 3].size() - body.data());
        image.text = UiString(body.substr(fileStart, fileEnd - fileStart));
        return image;
    }
    return std::nullopt;
}

void AppendText(std::vector<Run>& runs, std::wstring_view text) {
    if (text.empty()) return;
    if (runs.empty() || runs.back().kind != Run::Kind::Text) runs.emplace_back();
    runs.back().text.append(text);
}

// Splits a line into runs; an unclosed bracket or an unknown tag stays literal text.
std::vector<Run> ParseMarkup(std::wstring_view text) {
    std::vector<Run> runs;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find_first_of(L"{<", i);
        if (open == std::wstring_view::npos) break;
        if (open + 1 < text.size() && text[open + 1] == text[open]) {   // "{{" and "<<" are one literal bracket
            AppendText(runs, text.substr(i, open + 1 - i));
            i = open + 2;
            continue;
        }
        const size_t close = text.find(text[open] == L'{' ? L'}' : L'>', open + 1);
        if (close == std::wstring_view::npos) break;
        std::optional<Run> tag = ParseTag(text.substr(open + 1, close - open - 1));
        if (tag) {
            AppendText(runs, text.substr(i, open - i));
            runs.push_back(std::move(*tag));
            i = close + 1;
        } else {
            AppendText(runs, text.substr(i, open + 1 - i));
            i = open + 1;
        }
    }
    AppendText(runs, text.substr(std::min(i, text.size())));
    return runs;
}

// Fills in each run's pixel size; returns the line's size (at least the font's height).
SIZE MeasureRuns(HDC dc, std::vector<Run>& runs, const UiString& resourcePath, int dpiPercent) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE line{0, metrics.tmHeight};
    for (Run& run : runs) {
        switch (run.kind) {
        case Run::Kind::Text: {
            SIZE extent{};
            GetTextExtentPoint32W(dc, run.text.c_str(), static_cast<int>(run.text.size()), &extent);
            run.width = extent.cx;
            run.height = metrics.tmHeight;
            break;
        }
        case Run::Kind::Gap:
            run.width = Scale(run.gap, dpiPercent);
            break;
        case Run::Kind::Image:
            if (!UiStaysInsideFolder(run.text)) break;
            if (const UiImage* image = UiLoadImage(UiResolveResourcePath(run.text, resourcePath))) {
                const int pieceWidth = image->width / run.count;
                run.source = RECT{pieceWidth * run.index, 0, pieceWidth * (run.index + 1), image->height};
                run.width = Scale(pieceWidth, dpiPercent);
                run.height = Scale(image->height, dpiPercent);
            }
            break;
        }
        line.cx += run.width;
        line.cy = std::max<LONG>(line.cy, run.height);
    }
    return line;
}

// The part of `rect` that the DC can show; the coverage layer covers only that.
bool VisiblePart(HDC dc, const RECT& rect, RECT& visible) {
    RECT clip{};
    if (GetClipBox(dc, &clip) == NULLREGION) return false;
    return IntersectRect(&visible, &rect, &clip) != FALSE;
}

void DrawMarkup(HDC dc, const RECT& rect, const UiString& text, DWORD argb, HFONT font, UINT dtFormat,
                const UiString& resourcePath, int dpiPercent) {
    std::vector<Run> runs = ParseMarkup(text);
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    const SIZE line = MeasureRuns(dc, runs, resourcePath, dpiPercent);
    if (oldFont) SelectObject(dc, oldFont);

    int x = rect.left;
    if (dtFormat & DT_CENTER) x = rect.left + (rect.right - rect.left - line.cx) / 2;
    else if (dtFormat & DT_RIGHT) x = rect.right - line.cx;
    int top = rect.top;
    if (dtFormat & DT_VCENTER) top = rect.top + (rect.bottom - rect.top - line.cy) / 2;
    else if (dtFormat & DT_BOTTOM) top = rect.bottom - line.cy;

    RECT visible{};
    if (!VisiblePart(dc, rect, visible)) return;
    UiTextLayer layer(dc, visible.right - visible.left, visible.bottom - visible.top, font);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    bool anyText = false;
    for (const Run& run : runs) {
        const int y = top + (line.cy - run.height) / 2;
        if (run.kind == Run::Kind::Text && layer.Ready() && (argb >> 24) != 0) {
            TextOutW(layer.Dc(), x - visible.left, y - visible.top, run.text.c_str(),
                     static_cast<int>(run.text.size()));
            anyText = true;
        } else if (run.kind == Run::Kind::Image && run.width > 0) {
            UiImageDrawInfo piece(L"");
            piece.file = run.text;
            piece.source = run.source;
            piece.hasSource = true;
            UiDrawImageResolved(dc, RECT{x, y, x + run.width, y + run.height}, piece, resourcePath, dpiPercent);
        }
        x += run.width;
    }
    if (anyText) layer.BlendOnto(dc, visible.left, visible.top, argb);
    RestoreDC(dc, saved);
}

}  // namespace

void UiAppendEscapedMarkup(UiString& out, std::wstring_view text) {
    for (const wchar_t c : text) {
        out.push_back(c);
        if (c == L'{' || c == L'<') out.push_back(c);
    }
}

UiString UiEscapeMarkup(std::wstring_view text) {
    UiString escaped;
    escaped.reserve(text.size());
    UiAppendEscapedMarkup(escaped, text);
    return escaped;
}

void UiDrawText(HDC dc, const RECT& rect, const UiString& text, DWORD argb, HFONT font, UINT dtFormat, bool markup,
                const UiString& resourcePath, int dpiPercent) {
    if (text.empty() || rect.right <= rect.left || rect.bottom <= rect.top) return;
    if (markup) {
        DrawMarkup(dc, rect, text, argb, font, dtFormat, resourcePath, dpiPercent);
        return;
    }
    if ((argb >> 24) == 0) return;   // alpha 0: no colour, nothing drawn
    RECT visible{};
    if (!VisiblePart(dc, rect, visible)) return;
    if (EqualRect(&visible, &rect)) {
        const std::unique_ptr<UiTextMask> ahead =
            UiTakeTextAhead(text, font, rect.right - rect.left, rect.bottom - rect.top, dtFormat);
        if (ahead && UiBlendTextMask(dc, rect.left, rect.top, *ahead, argb)) return;
    }
    UiTextLayer layer(dc, visible.right - visible.left, visible.bottom - visible.top, font);
    if (!layer.Ready()) return;
    RECT local = rect;
    OffsetRect(&local, -visible.left, -visible.top);
    DrawTextW(layer.Dc(), text.c_str(), static_cast<int>(text.size()), &local, dtFormat);
    layer.BlendOnto(dc, visible.left, visible.top, argb);
}

SIZE UiMeasureText(HDC dc, const UiString& text, HFONT font, bool markup, const UiString& resourcePath,
                   int dpiPercent) {
    HGDIOBJ oldFont = font ? SelectObject(dc, font) : nullptr;
    SIZE size{};
    if (markup) {
        std::vector<Run> runs = ParseMarkup(text);
        size = MeasureRuns(dc, runs, resourcePath, dpiPercent);
    } else {
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
        size.cy = std::max<LONG>(size.cy, metrics.tmHeight);
    }
    if (oldFont) SelectObject(dc, oldFont);
    return size;
}
