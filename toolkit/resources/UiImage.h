#pragma once
// Images of the skin: decoding, the process-wide cache, and drawing image descriptions.
#include <cstdint>
#include <string_view>
#include <vector>

#include <windows.h>

#include "toolkit/resources/UiString.h"

// A parsed image description: a bare path, or file='...' with source/dest/corner/fade.
struct UiImageDrawInfo {
    explicit UiImageDrawInfo(const UiString& drawText);
    UiString file;
    RECT source{}, dest{}, corner{};   // dest is in layout units, relative to the control
    bool hasSource = false, hasDest = false;
    int fade = 255;
};

struct UiImage {
    int width = 0, height = 0;
    HBITMAP bitmap = nullptr;   // 32-bit premultiplied top-down DIB section, owned by the cache
    const uint32_t* pixels = nullptr;   // its bits, BGRA, the only copy of the decoded pixels
    bool opaque = false;        // every alpha is 255: drawn by copying, not blending
};

// Largest side accepted from an image file.
constexpr int kUiImageMaxSide = 8192;

// Decoded image of that path (PNG, JPG, BMP, first GIF frame), cached by path; none when missing,
// unreadable, corrupt or too large (no error: a missing image just draws nothing).
const UiImage* UiLoadImage(const UiString& resolvedPath);
// Starts decoding that image on a helper thread, so its first UiLoadImage (which waits for it) finds it done:
// for an image the first paint surely draws, decoded while the rest of the layout is built. UI thread.
void UiPrefetchImage(const UiString& resolvedPath);
// The same for several, decoded one after another on one thread.
void UiPrefetchImages(const std::vector<UiString>& resolvedPaths);
// The image is decoded, or being decoded ahead. UI thread.
bool UiImageKnown(const UiString& resolvedPath);
// A path starting with a drive ("X:") or "\\" as is, else resourcePath + path.
UiString UiResolveResourcePath(const UiString& path, const UiString& resourcePath);
// Whether a relative path stays inside the folder it is resolved against: no drive, no leading slash or
// backslash, no ".." part. Text markup takes its images only from such paths, since row texts carry
// names that come from files and devices.
bool UiStaysInsideFolder(std::wstring_view path);
// Draws the description into `dest` with per-pixel alpha; false when nothing could be drawn.
bool UiDrawImageResolved(HDC dc, const RECT& dest, const UiImageDrawInfo& info, const UiString& resourcePath,
                         int dpiPercent);
// Frees every cached image and GIF; a decode still under way is dropped, its thread frees what it made.
void UiClearImageCache();

struct UiGifFrames {
    std::vector<const UiImage*> frames;
    std::vector<int> delaysMs;
};
// Every frame of an animated GIF with its delay, cached by path; none when unreadable.
const UiGifFrames* UiLoadGif(const UiString& resolvedPath);
