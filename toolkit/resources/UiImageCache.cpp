/*
 * Decodes image files into premultiplied bitmaps and keeps them by lower-cased path until the
 * cache is cleared. A load looks in the cache first, then takes over a decode started ahead, and
 * only then decodes on the calling thread. Helper threads touch only their own jobs and hand
 * results back through futures; the maps are not locked and belong to the UI thread. Callers get
 * plain pointers into the cache, which clearing it makes invalid.
 */
#include <algorithm>
#include <cstdlib>
#include <future>
#include <memory>
#include <unordered_map>

#include <stb/stb_image.h>

#include "toolkit/resources/UiDib.h"
#include "toolkit/resources/UiFile.h"
#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiSmallThread.h"
#include "toolkit/resources/UiTrace.h"

namespace {

// Largest image file read; far beyond any skin image.
constexpr size_t kMaxImageFileBytes = 32u * 1024u * 1024u;
// stb reports a GIF frame delay of 0 for "as fast as possible"; viewers show such frames for 100 ms.
constexpr int kDefaultGifDelayMs = 100;

// Not copyable, because two copies would delete the same bitmap.
struct OwnedImage {
    UiImage image;
    OwnedImage() = default;
    OwnedImage(const OwnedImage&) = delete;
    OwnedImage& operator=(const OwnedImage&) = delete;
    ~OwnedImage() {
        if (image.bitmap) DeleteObject(image.bitmap);
    }
};

// The frame list points into the owned images; each is allocated on its own, so its address holds
// while the vectors grow.
struct OwnedGif {
    std::vector<std::unique_ptr<OwnedImage>> owned;
    UiGifFrames frames;
};

// Failed loads are kept as none too, so a missing image is not searched for on every paint.
std::unordered_map<UiString, std::unique_ptr<OwnedImage>>& Images() {
    static std::unordered_map<UiString, std::unique_ptr<OwnedImage>> images;
    return images;
}

// Decodes started ahead of the first draw, by cache key; the map belongs to the UI thread, the decode to a
// helper thread until its future is taken.
std::unordered_map<UiString, std::future<std::unique_ptr<OwnedImage>>>& Prefetched() {
    static std::unordered_map<UiString, std::future<std::unique_ptr<OwnedImage>>> pending;
    return pending;
}

// Kept apart from the still images, since one GIF path may be cached both as its first frame and
// as an animation.
std::unordered_map<UiString, std::unique_ptr<OwnedGif>>& Gifs() {
    static std::unordered_map<UiString, std::unique_ptr<OwnedGif>> gifs;
    return gifs;
}

// Windows paths compare without regard to case, so the cache key is the lower-cased path.
UiString CacheKey(const UiString& path) {
    UiString key = path;
    if (!key.empty()) CharLowerBuffW(key.data(), static_cast<DWORD>(key.size()));
    return key;
}

// The file's bytes when they hold an image of an accepted size.
std::optional<std::string> ReadImageFile(const UiString& path) {
    std::optional<std::string> bytes = UiReadFileBounded(path, kMaxImageFileBytes);
    if (!bytes || bytes->empty()) {
        UiTrace(L"image: cannot read " + path);
        return std::nullopt;
    }
    int width = 0, height = 0, components = 0;
    // Only the header is read here, so an image with a side over the limit is refused before
    // memory for its pixels is needed. The cast of the size to int fits because the file is
    // limited to 32 MiB.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()),
                               &width, &height, &components) ||
        width <= 0 || height <= 0 || width > kUiImageMaxSide || height > kUiImageMaxSide) {
        UiTrace(L"image: not a readable image of an accepted size: " + path);
        return std::nullopt;
    }
    return bytes;
}

// A premultiplied top-down 32-bit DIB section from straight RGBA pixels.
std::unique_ptr<OwnedImage> MakeImage(const stbi_uc* rgba, int width, int height) {
    void* bits = nullptr;
    HBITMAP bitmap = UiCreateDib32(width, height, &bits);
    if (!bitmap) return nullptr;
    auto image = std::make_unique<OwnedImage>();
    image->image = UiImage{width, height, bitmap, static_cast<const uint32_t*>(bits)};
    auto* out = static_cast<BYTE*>(bits);
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    bool opaque = true;
    for (size_t i = 0; i < count; ++i, rgba += 4, out += 4) {
        const unsigned alpha = rgba[3];
        opaque = opaque && alpha == 255;
        // The blend expects premultiplied colours, and the DIB stores blue first where stb gives
        // red first. Adding 127 rounds to the nearest value: 101 at alpha 128 gives (12928 + 127)
        // / 255 = 51, where plain division would give 50.
        out[0] = static_cast<BYTE>((rgba[2] * alpha + 127) / 255);
        out[1] = static_cast<BYTE>((rgba[1] * alpha + 127) / 255);
        out[2] = static_cast<BYTE>((rgba[0] * alpha + 127) / 255);
        out[3] = static_cast<BYTE>(alpha);
    }
    image->image.opaque = opaque;
    GdiFlush();
    return image;
}

std::unique_ptr<OwnedImage> DecodeImage(const UiString& path) {
    const std::optional<std::string> bytes = ReadImageFile(path);
    if (!bytes) return nullptr;
    int width = 0, height = 0, components = 0;
    // The final 4 asks for four channels whatever the file holds, which is the step MakeImage
    // walks by; `components` only reports the file's own count.
    stbi_uc* rgba = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                          static_cast<int>(bytes->size()), &width, &height, &components, 4);
    if (!rgba) {
        UiTrace(L"image: corrupt image " + path);
        return nullptr;
    }
    std::unique_ptr<OwnedImage> image = MakeImage(rgba, width, height);
    stbi_image_free(rgba);
    return image;
}

std::unique_ptr<OwnedGif> DecodeGif(const UiString& path) {
    const std::optional<std::string> bytes = ReadImageFile(path);
    if (!bytes) return nullptr;
    int* delays = nullptr;
    int width = 0, height = 0, frameCount = 0, components = 0;
    stbi_uc* pixels =
        stbi_load_gif_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()), static_cast<int>(bytes->size()),
                                  &delays, &width, &height, &frameCount, &components, 4);
    if (!pixels || frameCount <= 0) {
        UiTrace(L"image: corrupt GIF " + path);
        stbi_image_free(pixels);
        free(delays);   // stb allocates the delays with malloc
        return nullptr;
    }
    auto gif = std::make_unique<OwnedGif>();
    // stb returns all frames one after another in a single buffer. With 16 x 16 pixels a frame
    // takes 1024 bytes, so frame 2 starts at byte 2048.
    const size_t frameBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4u;
    for (int i = 0; i < frameCount; ++i) {
        std::unique_ptr<OwnedImage> frame = MakeImage(pixels + frameBytes * static_cast<size_t>(i), width, height);
        // If a bitmap cannot be made, the frames finished so far are kept as a shorter animation;
        // only a GIF without a single frame becomes none.
        if (!frame) break;
        gif->frames.frames.push_back(&frame->image);
        gif->frames.delaysMs.push_back(delays && delays[i] > 0 ? delays[i] : kDefaultGifDelayMs);
        gif->owned.push_back(std::move(frame));
    }
    stbi_image_free(pixels);
    free(delays);
    if (gif->owned.empty()) return nullptr;
    return gif;
}

// Decodes started ahead on a thread of their own, which owns the jobs and does them in order.
struct DecodeJob {
    // The path as given, not the lower-cased key, is what gets opened.
    UiString path;
    std::promise<std::unique_ptr<OwnedImage>> decoded;
};
using DecodeJobs = std::vector<DecodeJob>;

}  // namespace

const UiImage* UiLoadImage(const UiString& resolvedPath) {
    const UiString key = CacheKey(resolvedPath);
    auto found = Images().find(key);
    if (found == Images().end()) {
        std::unique_ptr<OwnedImage> image;
        if (const auto pending = Prefetched().find(key); pending != Prefetched().end()) {
            // Waits for the helper thread if it is still decoding. A future yields its result only
            // once, so the entry is erased and the image moves to the cache, even when it is none.
            image = pending->second.get();
            Prefetched().erase(pending);
        } else {
            image = DecodeImage(resolvedPath);
        }
        found = Images().emplace(key, std::move(image)).first;
    }
    return found->second ? &found->second->image : nullptr;
}

void UiPrefetchImage(const UiString& resolvedPath) { UiPrefetchImages({resolvedPath}); }

bool UiImageKnown(const UiString& resolvedPath) {
    const UiString key = CacheKey(resolvedPath);
    return Images().count(key) || Prefetched().count(key);
}

void UiPrefetchImages(const std::vector<UiString>& resolvedPaths) {
    auto jobs = std::make_unique<DecodeJobs>();
    std::vector<std::pair<UiString, std::future<std::unique_ptr<OwnedImage>>>> futures;
    for (const UiString& path : resolvedPaths) {
        UiString key = CacheKey(path);
        // Skips paths already cached, under way, or repeated in this call; the last need their own
        // test because the new futures are not in the shared map yet. "a.png" and "A.PNG" together
        // make one job.
        const bool known = UiImageKnown(path) ||
                           std::any_of(futures.begin(), futures.end(), [&](const auto& f) { return f.first == key; });
        if (known) continue;
        jobs->push_back(DecodeJob{path, {}});
        // The future is tied to the promise's shared state, so it stays valid when the job vector
        // reallocates and moves its promises.
        futures.emplace_back(std::move(key), jobs->back().decoded.get_future());
    }
    if (jobs->empty()) return;
    // Promises can only be moved; holding the jobs through a shared_ptr keeps the closure
    // copyable.
    const bool started = UiRunOnSmallThread([jobs = std::shared_ptr<DecodeJobs>(std::move(jobs))] {
        for (DecodeJob& job : *jobs) job.decoded.set_value(DecodeImage(job.path));
    });
    // The futures are dropped without being registered, so a later load decodes the file itself
    // instead of waiting for a result that never comes.
    if (!started) {
        UiTrace(L"image: no thread to decode ahead, decoded when drawn: " + resolvedPaths.front());
        return;
    }
    for (auto& [key, future] : futures) Prefetched().emplace(std::move(key), std::move(future));
}

const UiGifFrames* UiLoadGif(const UiString& resolvedPath) {
    const UiString key = CacheKey(resolvedPath);
    auto found = Gifs().find(key);
    // A GIF that failed to decode is stored as none and not tried again until the cache is
    // cleared.
    if (found == Gifs().end()) found = Gifs().emplace(key, DecodeGif(resolvedPath)).first;
    return found->second ? &found->second->frames : nullptr;
}

void UiClearImageCache() {
    // Does not wait for running decodes: unlike those of std::async, futures taken from a promise
    // do not block when destroyed.
    Prefetched().clear();
    Images().clear();
    Gifs().clear();
}
