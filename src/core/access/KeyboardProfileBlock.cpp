#include "core/access/KeyboardProfileBlock.h"

#include <algorithm>

#include "core/keys/KeyCodes.h"

UiString KeyRecordName(std::size_t key) {
    static constexpr wchar_t kHex[] = L"0123456789ABCDEF";
    return {L'K', L'B', L'_', kHex[(key >> 4) & 0x0F], kHex[key & 0x0F]};
}

UiString FnRecordName(std::size_t fnKey) { return L"FN_" + std::to_wstring(fnKey + 1); }

KeyboardComboBytes ComboBytesFromList(std::span<const std::uint16_t> combos) {
    KeyboardComboBytes bytes{};
    for (std::size_t i = 0; i < std::min(combos.size(), kBlockComboSlots); ++i) {
        bytes[2 * i] = static_cast<std::uint8_t>(combos[i] >> 8);
        bytes[2 * i + 1] = static_cast<std::uint8_t>(combos[i] & 0xFF);
    }
    return bytes;
}

KeyboardComboBytes ComboBytesOfBlock(const KeyboardProfileBlock& block) {
    KeyboardComboBytes bytes{};
    std::copy_n(block.begin() + kBlockComboOffset, bytes.size(), bytes.begin());
    return bytes;
}

namespace {

// Each visits the records of a table that sit at positions 0 .. min(table size, region) - 1 of its
// region, in order.
template <class Table, class Visit>
void ForEachFnKey(Table& table, Visit visit) {
    for (std::size_t i = 0; i < std::min(table.size(), kBlockFnKeys); ++i)
        if (auto* record = table.FnKeyAt(i)) visit(i, *record);
}

template <class Table, class Visit>
void ForEachKeyRecord(Table& table, Visit visit) {
    for (std::size_t k = 0; k < std::min(table.size(), kBlockKeys); ++k)
        if (auto* record = table.KeyAt(k)) visit(k, *record);
}

// Whether a name reads `text`, compared in place: a name is a few characters, fewer than a
// library call costs.
bool Reads(const UiString& name, const wchar_t* text) {
    for (const wchar_t c : name)
        if (*text == 0 || *text++ != c) return false;
    return *text == 0;
}

// A key that kept its name is left alone: most keys of a read do.
void KeepName(KeyRecord& record, const wchar_t* name) {
    if (!Reads(record.currentName, name)) record.currentName = name;
}

void NameFromCode(KeyRecord& record, DeviceKeyCode code, KeyLayout layout, const KeyboardProfileBlock& block,
                  const KeyboardMacroSlotReader& readSlot) {
    if (const wchar_t* label = DeviceKeyLabel(code, layout); label && *label) {
        KeepName(record, label);
    } else if (UiString combo = ComboKeyText(code, block); !combo.empty()) {
        record.currentName = std::move(combo);
        record.kind = KeyKind::Combination;
    } else if (UiString macro = KeyboardMacroNameForCode(code, record, readSlot); !macro.empty()) {
        record.currentName = std::move(macro);
        record.kind = KeyKind::Macro;
    } else if (const wchar_t* media = MediaKeyLabel(code)) {
        KeepName(record, media);
        record.kind = KeyKind::Multimedia;
    }
}

}  // namespace

KeyboardProfileBlock EncodeKeyboardProfile(const KeyTable& keys, const KeyTable& fnKeys,
                                           const KeyboardComboBytes& combos) {
    KeyboardProfileBlock block{};
    std::copy(combos.begin(), combos.end(), block.begin() + kBlockComboOffset);
    ForEachKeyRecord(keys, [&](std::size_t k, const KeyRecord& record) {
        block[k] = static_cast<std::uint8_t>(record.currentValue & 0xFF);
    });
    ForEachFnKey(fnKeys, [&](std::size_t i, const KeyRecord& record) {
        block[kBlockFnOffset + i] = static_cast<std::uint8_t>(record.currentValue & 0xFF);
    });
    return block;
}

void DecodeKeyboardProfile(KeyTable& keys, KeyTable& fnKeys, const KeyboardProfileBlock& block,
                           const KeyboardMacroSlotReader& readSlot) {
    // One layout for the whole block: looking it up costs a language-table search.
    const KeyLayout layout = CurrentKeyLayout();
    ForEachKeyRecord(keys, [&](std::size_t k, KeyRecord& record) {
        NameFromCode(record, block[k], layout, block, readSlot);
        record.currentValue = block[k];
    });
    ForEachFnKey(fnKeys, [&](std::size_t i, KeyRecord& record) {
        const std::uint8_t code = block[kBlockFnOffset + i];
        if (code == record.defaultCode) return;
        NameFromCode(record, code, layout, block, readSlot);
        record.currentValue = code;
    });
}
