#pragma once
// A key table of the keyboard: records by key name in name order, as an ordered map holds them,
// with the record of each profile-block position at hand without a name lookup. The decoder, the
// encoder and the key buttons go by position; the page and the key editor go by name.
#include <array>
#include <cstddef>
#include <map>

#include "core/data/MacroEntry.h"

class KeyTable {
    using Records = std::map<UiString, KeyRecord>;

public:
    using value_type = Records::value_type;
    using iterator = Records::iterator;
    using const_iterator = Records::const_iterator;
    static constexpr std::size_t kKeyPositions = 256;  // "KB_00" .. "KB_FF"
    static constexpr std::size_t kFnPositions = 12;    // "FN_1" .. "FN_12"

    KeyTable() = default;
    KeyTable(const KeyTable& other) : records_(other.records_) { IndexAll(); }
    KeyTable(KeyTable&& other) noexcept;
    KeyTable& operator=(const KeyTable& other);
    KeyTable& operator=(KeyTable&& other) noexcept;

    // The record of a name, a new default record when the table has none.
    KeyRecord& operator[](const UiString& name);
    // The record of a name; throws std::out_of_range when the table has none.
    KeyRecord& at(const UiString& name) { return records_.at(name); }
    const KeyRecord& at(const UiString& name) const { return records_.at(name); }
    iterator find(const UiString& name) { return records_.find(name); }
    const_iterator find(const UiString& name) const { return records_.find(name); }

    iterator begin() { return records_.begin(); }
    iterator end() { return records_.end(); }
    const_iterator begin() const { return records_.begin(); }
    const_iterator end() const { return records_.end(); }
    auto rbegin() { return records_.rbegin(); }
    auto rend() { return records_.rend(); }
    auto rbegin() const { return records_.rbegin(); }
    auto rend() const { return records_.rend(); }
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }
    void clear();

    // The record named "KB_%02X" with `position`, none when the table has none. Other names
    // ("KB_5", "FN_13") are kept by name only.
    KeyRecord* KeyAt(std::size_t position) { return position < kKeyPositions ? keys_[position] : nullptr; }
    const KeyRecord* KeyAt(std::size_t position) const {
        return position < kKeyPositions ? keys_[position] : nullptr;
    }
    // The record named "FN_<index + 1>", none when the table has none.
    KeyRecord* FnKeyAt(std::size_t index) { return index < kFnPositions ? fnKeys_[index] : nullptr; }
    const KeyRecord* FnKeyAt(std::size_t index) const { return index < kFnPositions ? fnKeys_[index] : nullptr; }

private:
    void Index(value_type& entry);
    void IndexAll();
    void DropIndex();

    // Map nodes stay where they are while the map changes, so the positions point into them.
    Records records_;
    std::array<KeyRecord*, kKeyPositions> keys_{};
    std::array<KeyRecord*, kFnPositions> fnKeys_{};
};
