/*
 * Creates GDI fonts at the current scale, keeps them by index beside an optional default, and
 * deletes their handles when they are replaced or cleared. Put and PutDefault work on a copy and
 * make its handle first, so a failed creation leaves the old font in place. Fallback borrows the
 * shared table's default slot.
 */
#include "toolkit/core/UiFontTable.h"

#include "toolkit/core/UiDim.h"
#include "toolkit/resources/UiTrace.h"

namespace {

bool CreateHandle(UiFontEntry& entry) {
    LOGFONTW lf{};
    // A negative height asks GDI for character height instead of cell height. If UiScale turns 12
    // into 18, lfHeight is -18; a size of 0 or less counts as 12.
    lf.lfHeight = -UiScale(entry.size > 0 ? entry.size : 12);
    lf.lfWeight = entry.bold ? FW_BOLD : FW_NORMAL;
    lf.lfUnderline = entry.underline;
    lf.lfItalic = entry.italic;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfQuality = ANTIALIASED_QUALITY;
    lstrcpynW(lf.lfFaceName, entry.face.c_str(), LF_FACESIZE);
    entry.handle = CreateFontIndirectW(&lf);
    if (!entry.handle) UiTrace(L"CreateFontIndirectW failed for '" + entry.face + L"'");
    return entry.handle != nullptr;
}

void DeleteHandle(UiFontEntry& entry) {
    if (entry.handle) DeleteObject(entry.handle);
    entry.handle = nullptr;
}

}  // namespace

UiFontTable::~UiFontTable() { Clear(); }

bool UiFontTable::Put(int index, const UiFontEntry& entry) {
    if (index < 0) return false;
    UiFontEntry fresh = entry;
    if (!CreateHandle(fresh)) return false;
    auto it = entries_.find(index);
    if (it != entries_.end()) {
        // From here on, an HFONT taken earlier from this entry is dead.
        DeleteHandle(it->second);
        it->second = fresh;
    } else {
        entries_.emplace(index, fresh);
    }
    return true;
}

const UiFontEntry* UiFontTable::Find(int index) const {
    const auto it = entries_.find(index);
    return it == entries_.end() ? nullptr : &it->second;
}

bool UiFontTable::PutDefault(const UiFontEntry& entry) {
    UiFontEntry fresh = entry;
    if (!CreateHandle(fresh)) return false;
    if (defaultEntry_) DeleteHandle(*defaultEntry_);
    defaultEntry_ = fresh;
    return true;
}

// Entries stay where they are, so pointers from Find survive, but the handles read through them
// before do not.
void UiFontTable::Recreate() {
    for (auto& [index, entry] : entries_) {
        DeleteHandle(entry);
        CreateHandle(entry);
    }
    if (defaultEntry_) {
        DeleteHandle(*defaultEntry_);
        CreateHandle(*defaultEntry_);
    }
}

void UiFontTable::Clear() {
    for (auto& [index, entry] : entries_) DeleteHandle(entry);
    entries_.clear();
    if (defaultEntry_) DeleteHandle(*defaultEntry_);
    defaultEntry_.reset();
}

UiFontTable& UiFontTable::Shared() {
    static UiFontTable table;
    return table;
}

const UiFontEntry& UiFontTable::Fallback() {
    // Kept in the shared table's default slot when no layout named a default font.
    UiFontTable& shared = Shared();
    if (!shared.Default()) shared.PutDefault({L"Tahoma", 12, false, false, false, nullptr});
    // Still empty if Tahoma could not be created. The stock font stays outside the table, so it is
    // not deleted with it.
    if (shared.Default()) return *shared.Default();
    static const UiFontEntry stock{L"", 12, false, false, false, static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT))};
    return stock;
}
