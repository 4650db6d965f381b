/*
 * Lends out memory DCs for painting, backed by one shared bitmap that is kept between paints and
 * grows on demand. The constructor claims the shared bitmap, or makes a private one when it is
 * taken or cannot be had; the destructor gives it back. MakeAhead prepares a bitmap on a helper
 * thread and hands it over through a future, so the shared state itself is touched by the UI
 * thread alone.
 */
#include "toolkit/core/UiPaintBuffer.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <memory>
#include <utility>

#include "toolkit/core/UiToolkitState.h"
#include "toolkit/resources/UiDib.h"
#include "toolkit/resources/UiSmallThread.h"
#include "toolkit/resources/UiTrace.h"

namespace {

struct MadeBitmap {
    HBITMAP bitmap = nullptr;
    int width = 0, height = 0;
};

struct Shared {
    MadeBitmap made;
    bool black = false;   // never drawn into
    bool inUse = false;
    // Valid from MakeAhead until FitShared or FreeShared collects the result.
    std::future<MadeBitmap> ahead;
};

Shared& TheShared() {
    static Shared shared;
    return shared;
}

bool Holds(const MadeBitmap& made, int width, int height) {
    return made.bitmap && made.width >= width && made.height >= height;
}

MadeBitmap Make(int width, int height, bool touchPages) {
    void* bits = nullptr;
    MadeBitmap made{UiCreateDib32(width, height, &bits), width, height};
    // Writing the zeros makes the system supply the pages now, on the calling thread, instead of
    // during the first paint.
    if (made.bitmap && touchPages) std::memset(bits, 0, static_cast<size_t>(width) * height * 4);
    return made;
}

void Replace(Shared& shared, MadeBitmap made) {
    if (shared.made.bitmap) DeleteObject(shared.made.bitmap);
    shared.made = made;
    shared.black = true;
}

// The shared bitmap grown to hold width x height, the one made ahead first if there is one.
bool FitShared(Shared& shared, int width, int height) {
    if (shared.ahead.valid()) {
        // Waits if the helper thread is still at work.
        MadeBitmap ahead = shared.ahead.get();
        if (ahead.bitmap) Replace(shared, ahead);
    }
    if (Holds(shared.made, width, height)) return true;
    // Each side grows separately: holding 800 x 600 and asked for 600 x 900, it makes 800 x 900.
    const MadeBitmap grown = Make(std::max(width, shared.made.width), std::max(height, shared.made.height), false);
    if (!grown.bitmap) return false;
    Replace(shared, grown);
    return true;
}

}  // namespace

UiPaintBuffer::UiPaintBuffer(HDC reference, int width, int height) {
    UiExpectUiThread(L"UiPaintBuffer");
    Shared& shared = TheShared();
    HBITMAP bitmap = nullptr;
    if (!shared.inUse && FitShared(shared, width, height)) {
        bitmap = shared.made.bitmap;
        shared_ = true;
        black_ = shared.black;
    } else {
        bitmap = ownBitmap_ = Make(width, height, false).bitmap;
        black_ = true;
    }
    if (!bitmap) return;
    dc_ = CreateCompatibleDC(reference);
    if (!dc_) {
        UiTrace(L"cannot create the paint buffer's DC");
        // Cleared as well as deleted, so the destructor does not delete it again.
        if (ownBitmap_) DeleteObject(std::exchange(ownBitmap_, nullptr));
        shared_ = false;
        return;
    }
    old_ = SelectObject(dc_, bitmap);
    if (shared_) {
        shared.inUse = true;
        // Cleared after black_ took its copy: this paint may still skip blackening, the next may
        // not.
        shared.black = false;
    }
}

UiPaintBuffer::~UiPaintBuffer() {
    if (dc_) {
        // A bitmap can be selected into only one DC at a time, so it must be released before the
        // next paint uses it.
        SelectObject(dc_, old_);
        DeleteDC(dc_);
    }
    if (ownBitmap_) DeleteObject(ownBitmap_);
    if (shared_) TheShared().inUse = false;
}

void UiPaintBuffer::MakeAhead(int width, int height) {
    Shared& shared = TheShared();
    if (shared.ahead.valid() || width <= 0 || height <= 0) return;
    if (Holds(shared.made, width, height)) return;
    auto made = std::make_shared<std::promise<MadeBitmap>>();
    std::future<MadeBitmap> future = made->get_future();
    // If no thread starts, `ahead` stays invalid and the next paint makes its own bitmap.
    if (!UiRunOnSmallThread([made, width, height] { made->set_value(Make(width, height, true)); }, 64 * 1024)) return;
    shared.ahead = std::move(future);
}

void UiPaintBuffer::FreeShared() {
    Shared& shared = TheShared();
    if (shared.ahead.valid()) {
        const MadeBitmap ahead = shared.ahead.get();
        if (ahead.bitmap) DeleteObject(ahead.bitmap);
    }
    if (shared.made.bitmap && !shared.inUse) Replace(shared, MadeBitmap{});
}
