#include "core/data/KeyTable.h"

#include <optional>
#include <utility>

namespace {

int HexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

// The position k of a record named "KB_%02X" with k; none for any other name.
std::optional<std::size_t> KeyPositionOf(const UiString& name) {
    if (name.size() != 5 || name.compare(0, 3, L"KB_") != 0) return std::nullopt;
    const int high = HexDigit(name[3]), low = HexDigit(name[4]);
    if (high < 0 || low < 0) return std::nullopt;
    return static_cast<std::size_t>(high * 16 + low);
}

// The index i of a record named "FN_<i + 1>" with i below 12; none for any other name.
std::optional<std::size_t> FnPositionOf(const UiString& name) {
    // "FN_1" .. "FN_9", "FN_10" .. "FN_12": no leading zero, as the names are written.
    if (name.size() < 4 || name.size() > 5 || name.compare(0, 3, L"FN_") != 0 || name[3] == L'0') return std::nullopt;
    std::size_t number = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (name[i] < L'0' || name[i] > L'9') return std::nullopt;
        number = number * 10 + static_cast<std::size_t>(name[i] - L'0');
    }
    if (number > KeyTable::kFnPositions) return std::nullopt;
    return number - 1;
}

}  // namespace

KeyTable::KeyTable(KeyTable&& other) noexcept : records_(std::move(other.records_)) {
    // The nodes move with the map, so the positions stay good.
    keys_ = other.keys_;
    fnKeys_ = other.fnKeys_;
    other.clear();
}

KeyTable& KeyTable::operator=(const KeyTable& other) {
    if (this != &other) {
        records_ = other.records_;
        IndexAll();
    }
    return *this;
}

KeyTable& KeyTable::operator=(KeyTable&& other) noexcept {
    if (this != &other) {
        records_ = std::move(other.records_);
        keys_ = other.keys_;
        fnKeys_ = other.fnKeys_;
        other.clear();
    }
    return *this;
}

KeyRecord& KeyTable::operator[](const UiString& name) {
    const auto [entry, added] = records_.try_emplace(name);
    if (added) Index(*entry);
    return entry->second;
}

void KeyTable::clear() {
    records_.clear();
    DropIndex();
}

void KeyTable::Index(value_type& entry) {
    if (const auto k = KeyPositionOf(entry.first)) keys_[*k] = &entry.second;
    else if (const auto i = FnPositionOf(entry.first)) fnKeys_[*i] = &entry.second;
}

void KeyTable::IndexAll() {
    DropIndex();
    for (auto& entry : records_) Index(entry);
}

void KeyTable::DropIndex() {
    keys_.fill(nullptr);
    fnKeys_.fill(nullptr);
}
