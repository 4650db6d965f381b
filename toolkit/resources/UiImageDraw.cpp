#include <algorithm>
#include <cstdint>

#include "toolkit/resources/UiImage.h"

namespace {

int Scale(int value, int dpiPercent) { return MulDiv(value, dpiPercent, 100); }

// Edge widths that fit a span: each edge at least 0, together at most the span (shrunk in proportion).
void FitEdges(int span, int& lead, int& trail) {
    lead = std::max(lead, 0);
    trail = std::max(trail, 0);
    if (span <= 0) {
        lead = trail = 0;
    } else if (lead + trail > span) {
        lead = MulDiv(lead, span, lead + trail);
        trail = span - lead;
    }
}

RECT ClampToImage(const RECT& rect, const UiImage& image) {
    return RECT{std::clamp<LONG>(rect.left, 0, image.width), std::clamp<LONG>(rect.top, 0, image.height),
                std::clamp<LONG>(rect.right, 0, image.width), std::clamp<LONG>(rect.bottom, 0, image.height)};
}

// The premultiplied BGRA pixels of a cached image (a top-down DIB section).
const uint32_t* PixelsOf(const UiImage& image) {
    DIBSECTION section{};
    if (GetObjectW(image.bitmap, sizeof(section), &section) != sizeof(section)) return nullptr;
    return static_cast<const uint32_t*>(section.dsBm.bmBits);
}

// Whether every pixel of a source cell is opaque. Large cells are not scanned on each paint; they count
// as opaque only when the whole image is.
bool CellOpaque(const uint32_t* pixels, int imageWidth, int x, int y, int w, int h) {
    constexpr int kMaxScannedPixels = 16384;
    if (!pixels || w * h > kMaxScannedPixels) return false;
    for (int row = y; row < y + h; ++row) {
        const uint32_t* line = pixels + static_cast<size_t>(row) * static_cast<size_t>(imageWidth) + x;
        for (int i = 0; i < w; ++i) {
            if ((line[i] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

// Nine-grid: the four corners are copied 1:1 (edges at their scaled widths), the edges and the centre stretch.
bool DrawNineGrid(HDC dc, const RECT& target, const UiImage& image, const RECT& source, const RECT& corner,
                  int dpiPercent, int fade) {
    const int sourceWidth = source.right - source.left, sourceHeight = source.bottom - source.top;
    const int targetWidth = target.right - target.left, targetHeight = target.bottom - target.top;
    int sl = corner.left, sr = corner.right, st = corner.top, sb = corner.bottom;
    FitEdges(sourceWidth, sl, sr);
    FitEdges(sourceHeight, st, sb);
    int dl = Scale(sl, dpiPercent), dr = Scale(sr, dpiPercent), dt = Scale(st, dpiPercent), db = Scale(sb, dpiPercent);
    FitEdges(targetWidth, dl, dr);
    FitEdges(targetHeight, dt, db);
    const int sx[4] = {source.left, source.left + sl, source.right - sr, source.right};
    const int sy[4] = {source.top, source.top + st, source.bottom - sb, source.bottom};
    const int dx[4] = {target.left, target.left + dl, target.right - dr, target.right};
    const int dy[4] = {target.top, target.top + dt, target.bottom - db, target.bottom};

    HDC memory = CreateCompatibleDC(dc);
    if (!memory) return false;
    HGDIOBJ old = SelectObject(memory, image.bitmap);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(fade), AC_SRC_ALPHA};
    const uint32_t* pixels = fade == 255 && !image.opaque ? PixelsOf(image) : nullptr;
    // Opaque cells are copied instead of blended: the same pixels, several times faster.
    const int oldStretchMode = SetStretchBltMode(dc, COLORONCOLOR);   // the sampling the blend uses
    bool drawn = false;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int w = dx[column + 1] - dx[column], h = dy[row + 1] - dy[row];
            const int sw = sx[column + 1] - sx[column], sh = sy[row + 1] - sy[row];
            if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) continue;
            const bool opaque =
                fade == 255 && (image.opaque || CellOpaque(pixels, image.width, sx[column], sy[row], sw, sh));
            if (!opaque)
                drawn |= AlphaBlend(dc, dx[column], dy[row], w, h, memory, sx[column], sy[row], sw, sh, blend) != FALSE;
            else if (w == sw && h == sh)
                drawn |= BitBlt(dc, dx[column], dy[row], w, h, memory, sx[column], sy[row], SRCCOPY) != FALSE;
            else
                drawn |=
                    StretchBlt(dc, dx[column], dy[row], w, h, memory, sx[column], sy[row], sw, sh, SRCCOPY) != FALSE;
        }
    }
    if (oldStretchMode) SetStretchBltMode(dc, oldStretchMode);
    SelectObject(memory, old);
    DeleteDC(memory);
    return drawn;
}

}  // namespace

UiString UiResolveResourcePath(const UiString& path, const UiString& resourcePath) {
    const bool drive = path.size() >= 2 && path[1] == L':';
    const bool share = path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\';
    return drive || share ? path : resourcePath + path;
}

bool UiStaysInsideFolder(std::wstring_view path) {
    if (path.empty() || path[0] == L'\\' || path[0] == L'/' || path.find(L':') != std::wstring_view::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find_first_of(L"\\/", start), path.size());
        if (path.substr(start, end - start) == L"..") return false;
        start = end + 1;
    }
    return true;
}

bool UiDrawImageResolved(HDC dc, const RECT& dest, const UiImageDrawInfo& info, const UiString& resourcePath,
                         int dpiPercent) {
    if (info.file.empty() || info.fade <= 0) return false;
    const UiImage* image = UiLoadImage(UiResolveResourcePath(info.file, resourcePath));
    if (!image) return false;
    const RECT source = info.hasSource ? ClampToImage(info.source, *image) : RECT{0, 0, image->width, image->height};
    if (source.right <= source.left || source.bottom <= source.top) return false;
    RECT target = dest;
    if (info.hasDest) {
        target = RECT{dest.left + Scale(info.dest.left, dpiPercent), dest.top + Scale(info.dest.top, dpiPercent),
                      dest.left + Scale(info.dest.right, dpiPercent), dest.top + Scale(info.dest.bottom, dpiPercent)};
    }
    if (target.right <= target.left || target.bottom <= target.top) return false;
    return DrawNineGrid(dc, target, *image, source, info.corner, dpiPercent, info.fade);
}
