/*
 * Draws an image description by cutting source and target into a three by three grid and painting
 * each cell. The path is resolved, the image comes from the cache, and the source and target
 * rectangles are settled before the grid is cut. Each cell is written straight into the target's
 * pixels where that is possible, otherwise GDI copies or blends it. An image without corners takes
 * the same path, with only the centre cell left.
 */
#include <algorithm>
#include <cstdint>

#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiPixels.h"

namespace {

// MulDiv rounds to the nearest integer: 5 units at 125 percent give 6 pixels.
int Scale(int value, int dpiPercent) { return MulDiv(value, dpiPercent, 100); }

// Edge widths that fit a span: each edge at least 0, together at most the span (shrunk in proportion).
void FitEdges(int span, int& lead, int& trail) {
    lead = std::max(lead, 0);
    trail = std::max(trail, 0);
    if (span <= 0) {
        lead = trail = 0;
    } else if (lead + trail > span) {
        // The trailing edge takes the remainder, so both together fill the span exactly: 8 and 12
        // in a span of 10 become 4 and 6.
        lead = MulDiv(lead, span, lead + trail);
        trail = span - lead;
    }
}

// A rectangle wholly outside the image collapses to an empty one, which the caller rejects.
RECT ClampToImage(const RECT& rect, const UiImage& image) {
    return RECT{std::clamp<LONG>(rect.left, 0, image.width), std::clamp<LONG>(rect.top, 0, image.height),
                std::clamp<LONG>(rect.right, 0, image.width), std::clamp<LONG>(rect.bottom, 0, image.height)};
}

// Whether every pixel of a source cell is opaque. Large cells are not scanned on each paint; they count
// as opaque only when the whole image is.
bool CellOpaque(const uint32_t* pixels, int imageWidth, int x, int y, int w, int h) {
    constexpr int kMaxScannedPixels = 16384;
    // A false answer only means the cell gets blended, so giving up is harmless to the result. A
    // 128 x 128 cell is just small enough to be scanned.
    if (!pixels || w * h > kMaxScannedPixels) return false;
    for (int row = y; row < y + h; ++row) {
        const uint32_t* line = pixels + static_cast<size_t>(row) * static_cast<size_t>(imageWidth) + x;
        for (int i = 0; i < w; ++i) {
            if ((line[i] >> 24) != 0xFF) return false;
        }
    }
    return true;
}

// The GDI way to draw cells of an image: a memory DC holding the image, made for the first cell that needs it.
// Opaque cells are copied instead of blended: the same pixels, several times faster.
class GdiCells {
public:
    // The image is held by reference and must outlive this object.
    GdiCells(HDC dc, const UiImage& image, int fade) : dc_(dc), image_(image), fade_(fade) {}
    ~GdiCells() {
        if (!memory_) return;
        if (oldStretchMode_) SetStretchBltMode(dc_, oldStretchMode_);
        // The cached bitmap has to be deselected before the DC goes, since a bitmap can be
        // selected into only one DC at a time.
        SelectObject(memory_, old_);
        DeleteDC(memory_);
    }
    GdiCells(const GdiCells&) = delete;
    GdiCells& operator=(const GdiCells&) = delete;

    bool Draw(const RECT& cell, const RECT& part, bool opaque) {
        if (!memory_ && !Open()) return false;
        const int w = cell.right - cell.left, h = cell.bottom - cell.top;
        const int sw = part.right - part.left, sh = part.bottom - part.top;
        if (!opaque) {
            // The constant alpha applies the fade on top of the per-pixel alpha.
            const BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(fade_), AC_SRC_ALPHA};
            return GdiAlphaBlend(dc_, cell.left, cell.top, w, h, memory_, part.left, part.top, sw, sh, blend) != FALSE;
        }
        if (w == sw && h == sh)
            return BitBlt(dc_, cell.left, cell.top, w, h, memory_, part.left, part.top, SRCCOPY) != FALSE;
        return StretchBlt(dc_, cell.left, cell.top, w, h, memory_, part.left, part.top, sw, sh, SRCCOPY) != FALSE;
    }

private:
    bool Open() {
        memory_ = CreateCompatibleDC(dc_);
        if (!memory_) return false;
        old_ = SelectObject(memory_, image_.bitmap);
        // StretchBlt uses the mode of the destination DC, so it is set on the caller's DC and put
        // back in the destructor.
        oldStretchMode_ = SetStretchBltMode(dc_, COLORONCOLOR);   // the sampling the blend uses
        return true;
    }

    HDC dc_;
    const UiImage& image_;
    int fade_;
    HDC memory_ = nullptr;
    HGDIOBJ old_ = nullptr;
    int oldStretchMode_ = 0;
};

// Nine-grid: the four corners are copied 1:1 (edges at their scaled widths), the edges and the centre stretch.
// Into a 32-bit DIB the cells are written directly (UiPixels.h), the same pixels as GDI's; cells GDI samples
// differently (shrunk) and other DCs go through GDI.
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
    // The fitted edges keep the four cuts in ascending order. A 30 pixel wide source with corners
    // of 10, drawn 100 wide at 150 percent, is cut at 0, 10, 20, 30 and lands at 0, 15, 85, 100.
    // In a target 20 wide the edges shrink from 15 to 10 each and the middle column vanishes.
    const int sx[4] = {source.left, source.left + sl, source.right - sr, source.right};
    const int sy[4] = {source.top, source.top + st, source.bottom - sb, source.bottom};
    const int dx[4] = {target.left, target.left + dl, target.right - dr, target.right};
    const int dy[4] = {target.top, target.top + dt, target.bottom - db, target.bottom};

    // The cell scan gets pixels only when its answer matters: a faded image is always blended, and
    // a fully opaque one needs no scan.
    const uint32_t* pixels = fade == 255 && !image.opaque ? image.pixels : nullptr;
    UiPixelSurface surface;
    const bool direct = fade == 255 && UiFindPixelSurface(dc, surface);
    const UiPixelSource sourcePixels{direct ? image.pixels : nullptr, image.width, image.height};
    GdiCells gdi(dc, image, fade);
    bool drawn = false;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int w = dx[column + 1] - dx[column], h = dy[row + 1] - dy[row];
            const int sw = sx[column + 1] - sx[column], sh = sy[row + 1] - sy[row];
            // Zero-width edges give empty cells; GDI stretching also needs a source part that is
            // not empty.
            if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) continue;
            const bool opaque =
                fade == 255 && (image.opaque || CellOpaque(pixels, image.width, sx[column], sy[row], sw, sh));
            const RECT cell{dx[column], dy[row], dx[column] + w, dy[row] + h};
            const RECT part{sx[column], sy[row], sx[column] + sw, sy[row] + sh};
            if (sourcePixels.pixels && UiBlendPart(surface, cell, sourcePixels, part, opaque)) {
                drawn = true;
                continue;
            }
            // The compound assignment does not short-circuit, so every remaining cell is still
            // drawn after one succeeded. The result is true once at least one cell was painted.
            drawn |= gdi.Draw(cell, part, opaque);
        }
    }
    return drawn;
}

}  // namespace

// No separator is added between the two, so resourcePath has to end with one.
UiString UiResolveResourcePath(const UiString& path, const UiString& resourcePath) {
    const bool drive = path.size() >= 2 && path[1] == L':';
    const bool share = path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\';
    return drive || share ? path : resourcePath + path;
}

bool UiStaysInsideFolder(std::wstring_view path) {
    if (path.empty() || path[0] == L'\\' || path[0] == L'/' || path.find(L':') != std::wstring_view::npos) return false;
    size_t start = 0;
    // Compares whole parts only: "a/../b" is refused at its second part, while "a..b" passes. The
    // <= lets a path ending in a separator finish with an empty last part.
    while (start <= path.size()) {
        const size_t end = std::min(path.find_first_of(L"\\/", start), path.size());
        if (path.substr(start, end - start) == L"..") return false;
        start = end + 1;
    }
    return true;
}

bool UiDrawImageResolved(HDC dc, const RECT& dest, const UiImageDrawInfo& info, const UiString& resourcePath,
                         int dpiPercent) {
    // A fully faded image is not even loaded.
    if (info.file.empty() || info.fade <= 0) return false;
    const UiImage* image = UiLoadImage(UiResolveResourcePath(info.file, resourcePath));
    if (!image) return false;
    const RECT source = info.hasSource ? ClampToImage(info.source, *image) : RECT{0, 0, image->width, image->height};
    if (source.right <= source.left || source.bottom <= source.top) return false;
    RECT target = dest;
    if (info.hasDest) {
        // All four values are offsets from the control's top left corner, the right and bottom
        // ones too: left 4 and right 20 at 150 percent, on a control starting at 100, give 106 to
        // 130.
        target = RECT{dest.left + Scale(info.dest.left, dpiPercent), dest.top + Scale(info.dest.top, dpiPercent),
                      dest.left + Scale(info.dest.right, dpiPercent), dest.top + Scale(info.dest.bottom, dpiPercent)};
    }
    if (target.right <= target.left || target.bottom <= target.top) return false;
    return DrawNineGrid(dc, target, *image, source, info.corner, dpiPercent, info.fade);
}
