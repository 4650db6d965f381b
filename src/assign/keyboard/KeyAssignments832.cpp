/*
 * Keeps the shared combination and macro lists in step with the keys that refer to them. An edit
 * first collects the codes with CombinationCodesInUse, then changes the key, then calls the two
 * rebuild functions, which empty a list and refill it by walking all four key tables. Slots are
 * handed out in that walking order, so the key values are rewritten along with the lists.
 */
#include "assign/keyboard/KeyAssignments832.h"

#include <algorithm>

#include "core/data/KeyboardDefaults.h"
#include "core/data/KeyboardMacroSlots.h"

namespace {

// Visits the records of one table in key order: "KB_00".. sort as numbers, the FN keys by number.
template <class Table, class Visit>
void ForEachKey(Table& table, bool fnTable, Visit visit) {
    if (!fnTable) {
        for (auto& [name, record] : table) visit(record);
        return;
    }
    // Follows the name list because the table's text order would put "FN_10" before "FN_2", and
    // the visiting order decides which slot a key gets.
    for (const wchar_t* name : FunctionKeyNames)
        if (auto found = table.find(name); found != table.end()) visit(found->second);
}

// The four tables in rebuild order, with the profile each belongs to.
template <class Keyboard, class Visit>
void ForEachKeyOfAllTables(Keyboard& keyboard, Visit visit) {
    ForEachKey(keyboard.keyMap1, false, [&](auto& record) { visit(record, 0); });
    ForEachKey(keyboard.keyMap2, false, [&](auto& record) { visit(record, 1); });
    ForEachKey(keyboard.fnKeyMap1, true, [&](auto& record) { visit(record, 0); });
    ForEachKey(keyboard.fnKeyMap2, true, [&](auto& record) { visit(record, 1); });
}

// Finds the code behind a combination key's value. Bytes as read from the keyboard take precedence
// over the list and hold two bytes a slot, high byte first: value 0xE2 is slot 2, bytes 4 and 5,
// and 0x04, 0x05 there give 0x0405.
std::optional<std::uint16_t> CodeOfCombinationKey(const DeviceSettings832& keyboard, const KeyRecord& record,
                                                  int profile) {
    if (record.currentValue < kFirstCombinationValue ||
        record.currentValue >= kFirstCombinationValue + kKeyboardCombinationSlots)
        return std::nullopt;
    const std::size_t slot = record.currentValue - kFirstCombinationValue;
    if (const auto& asRead = keyboard.comboBytesAsRead[static_cast<std::size_t>(profile)])
        return static_cast<std::uint16_t>((*asRead)[2 * slot] << 8 | (*asRead)[2 * slot + 1]);
    if (slot < keyboard.comboKeyList.size()) return keyboard.comboKeyList[slot];
    return std::nullopt;
}

}  // namespace

void ResetToDefault(KeyRecord& record) {
    record.kind = KeyKind::SingleKey;
    record.currentValue = record.defaultCode;
    record.macro.reset();
    record.currentName = record.defaultName;
}

CombinationCodes CombinationCodesInUse(const DeviceSettings832& keyboard) {
    CombinationCodes codes;
    // The two lists run in parallel; the shorter length bounds the loop. Codes found through the
    // keys below replace those entered here under the same text.
    for (std::size_t i = 0; i < std::min(keyboard.comboKeyList.size(), keyboard.comboKeyTexts.size()); ++i)
        codes.emplace(keyboard.comboKeyTexts[i], keyboard.comboKeyList[i]);
    ForEachKeyOfAllTables(keyboard, [&](const KeyRecord& record, int profile) {
        if (record.kind != KeyKind::Combination) return;
        if (const auto code = CodeOfCombinationKey(keyboard, record, profile)) codes[record.currentName] = *code;
    });
    return codes;
}

// The text is the identity of a combination: keys with equal text share a slot, and the code
// passed for a known text is ignored.
std::optional<std::size_t> RegisterCombination(DeviceSettings832& keyboard, const UiString& text, std::uint16_t code) {
    auto& texts = keyboard.comboKeyTexts;
    const auto found = std::find(texts.begin(), texts.end(), text);
    if (found != texts.end()) return static_cast<std::size_t>(found - texts.begin());
    if (texts.size() >= kKeyboardCombinationSlots) return std::nullopt;
    texts.push_back(text);
    keyboard.comboKeyList.push_back(code);
    return texts.size() - 1;
}

void RebuildCombinations(DeviceSettings832& keyboard, const CombinationCodes& codes) {
    keyboard.comboKeyList.clear();
    keyboard.comboKeyTexts.clear();
    ForEachKeyOfAllTables(keyboard, [&](KeyRecord& record, int) {
        if (record.kind != KeyKind::Combination) return;
        const auto code = codes.find(record.currentName);
        // A text without a code is treated like a full list: the key goes back to its default.
        const auto slot = code == codes.end() ? std::nullopt : RegisterCombination(keyboard, record.currentName, code->second);
        if (slot)
            record.currentValue = kFirstCombinationValue + static_cast<std::uint32_t>(*slot);
        else
            ResetToDefault(record);
    });
    // The bytes describe the old slot numbers, so keeping them would make CodeOfCombinationKey
    // return codes for the wrong slots.
    for (auto& bytes : keyboard.comboBytesAsRead) bytes.reset();
}

// Compares the pointers, not the macros' contents, so two separate entries with equal steps take
// two slots.
std::optional<std::size_t> PlaceMacroInDevice(DeviceSettings832& keyboard, const MacroEntryPtr& macro) {
    auto& slots = keyboard.deviceMacroList;
    const auto found = std::find(slots.begin(), slots.end(), macro);
    if (found != slots.end()) return static_cast<std::size_t>(found - slots.begin());
    if (!macro || slots.size() >= kKeyboardMacroSlots) return std::nullopt;
    slots.push_back(macro);
    return slots.size() - 1;
}

// Closes the gaps left by macros no key uses any more. When slots run out, the keys visited last
// lose their macro.
void RebuildMacroSlots(DeviceSettings832& keyboard) {
    keyboard.deviceMacroList.clear();
    ForEachKeyOfAllTables(keyboard, [&](KeyRecord& record, int) {
        if (record.kind != KeyKind::Macro || !record.macro) return;
        if (const auto slot = PlaceMacroInDevice(keyboard, record.macro))
            record.currentValue = kFirstMacroValue + static_cast<std::uint32_t>(*slot);
        else
            ResetToDefault(record);
    });
}
