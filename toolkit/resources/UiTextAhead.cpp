#include "toolkit/resources/UiTextAhead.h"

#include <atomic>
#include <mutex>

#include "toolkit/resources/UiSmallThread.h"
#include "toolkit/resources/UiTrace.h"

namespace {

struct Entry {
    enum class State { Waiting, Making, Made, Taken };
    UiTextDraw draw;
    State state = State::Waiting;
    std::unique_ptr<UiTextMask> mask;
};

struct Store {
    std::mutex lock;
    std::vector<Entry> entries;
    unsigned generation = 0;     // a helper of an older one stops
    std::atomic<bool> any{false};   // lets every other drawing skip the lock
};

// Never destroyed: a helper may still be drawing while the process ends.
Store& TheStore() {
    static Store* store = new Store;
    return *store;
}

// Draws the mask on the helper's own layer bitmap, as UiTextLayer draws a text into its layer.
std::unique_ptr<UiTextMask> MakeMask(UiLayerBitmap& layer, const UiTextDraw& draw) {
    if (!layer.Fit(nullptr, draw.width, draw.height)) return nullptr;
    layer.Clear(draw.width, draw.height);
    HDC dc = layer.Dc();
    HGDIOBJ oldFont = nullptr;
    if (draw.font && !(oldFont = SelectObject(dc, draw.font))) return nullptr;   // the font is gone
    RECT local{0, 0, draw.width, draw.height};
    DrawTextW(dc, draw.text.c_str(), static_cast<int>(draw.text.size()), &local, draw.format);
    if (oldFont) SelectObject(dc, oldFont);
    GdiFlush();
    auto mask = std::make_unique<UiTextMask>();
    mask->width = draw.width;
    mask->height = draw.height;
    mask->coverage.resize(static_cast<size_t>(draw.width) * draw.height);
    uint8_t* out = mask->coverage.data();
    for (int row = 0; row < draw.height; ++row) {
        const uint32_t* in = layer.Bits() + row * layer.Stride();
        for (int column = 0; column < draw.width; ++column) *out++ = static_cast<uint8_t>(UiTextCoverage(in[column]));
    }
    return mask;
}

// Makes the masks of one generation in order, each outside the lock; stops when a newer one is started.
void MakeMasks(unsigned generation) {
    Store& store = TheStore();
    UiLayerBitmap layer;
    for (size_t next = 0;; ++next) {
        UiTextDraw draw;
        {
            std::lock_guard<std::mutex> hold(store.lock);
            if (store.generation != generation) return;
            while (next < store.entries.size() && store.entries[next].state != Entry::State::Waiting) ++next;
            if (next == store.entries.size()) return;
            store.entries[next].state = Entry::State::Making;
            draw = store.entries[next].draw;
        }
        std::unique_ptr<UiTextMask> mask = MakeMask(layer, draw);
        std::lock_guard<std::mutex> hold(store.lock);
        if (store.generation != generation) return;
        Entry& entry = store.entries[next];
        // Taken by the drawing meanwhile: it drew the text itself.
        if (entry.state != Entry::State::Making) continue;
        entry.mask = std::move(mask);
        entry.state = entry.mask ? Entry::State::Made : Entry::State::Taken;
    }
}

}  // namespace

void UiMakeTextAhead(std::vector<UiTextDraw> draws) {
    Store& store = TheStore();
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> hold(store.lock);
        generation = ++store.generation;
        store.entries.clear();
        for (UiTextDraw& draw : draws) {
            if (draw.width <= 0 || draw.height <= 0 || draw.width * draw.height > kUiTextAheadMaxPixels) continue;
            Entry& entry = store.entries.emplace_back();
            entry.draw = std::move(draw);
        }
        store.any = !store.entries.empty();
        if (!store.any) return;
    }
    if (!UiRunOnSmallThread([generation] { MakeMasks(generation); })) {
        UiTrace(L"text: no thread to draw ahead, drawn when painted");
        UiDropTextAhead();
    }
}

std::unique_ptr<UiTextMask> UiTakeTextAhead(const UiString& text, HFONT font, int width, int height, UINT format) {
    Store& store = TheStore();
    if (!store.any) return nullptr;
    std::lock_guard<std::mutex> hold(store.lock);
    for (Entry& entry : store.entries) {
        const UiTextDraw& draw = entry.draw;
        if (entry.state == Entry::State::Taken || draw.font != font || draw.width != width ||
            draw.height != height || draw.format != format || draw.text != text)
            continue;
        const bool made = entry.state == Entry::State::Made;
        entry.state = Entry::State::Taken;
        return made ? std::move(entry.mask) : nullptr;
    }
    return nullptr;
}

void UiDropTextAhead() {
    Store& store = TheStore();
    std::lock_guard<std::mutex> hold(store.lock);
    ++store.generation;
    store.entries.clear();
    store.any = false;
}
