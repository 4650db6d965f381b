#pragma once
// A table of fonts by index with a default entry; handles are created at the current DPI and owned here.
#include <map>
#include <optional>

#include "toolkit/core/UiTypes.h"

class UiFontTable {
public:
    UiFontTable() = default;
    ~UiFontTable();
    UiFontTable(const UiFontTable&) = delete;
    UiFontTable& operator=(const UiFontTable&) = delete;

    bool Put(int index, const UiFontEntry& entry);
    const UiFontEntry* Find(int index) const;
    bool PutDefault(const UiFontEntry& entry);
    const UiFontEntry* Default() const { return defaultEntry_ ? &*defaultEntry_ : nullptr; }
    int Count() const { return entries_.empty() ? 0 : entries_.rbegin()->first + 1; }
    // Re-creates every handle (after a DPI change).
    void Recreate();
    void Clear();

    // The process-wide table of shared entries, and the toolkit's own fallback font.
    static UiFontTable& Shared();
    static const UiFontEntry& Fallback();

private:
    std::map<int, UiFontEntry> entries_;
    std::optional<UiFontEntry> defaultEntry_;
};
