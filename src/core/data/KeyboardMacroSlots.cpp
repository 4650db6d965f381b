#include "core/data/KeyboardMacroSlots.h"

#include <algorithm>
#include <array>

#include "core/data/DeviceSettings.h"

UiString KeyboardMacroNameForCode(std::uint32_t code, KeyRecord& record, const KeyboardMacroSlotReader& readSlot) {
    if (code < kFirstKeyboardMacroCode || code >= kFirstKeyboardMacroCode + kKeyboardMacroSlots || !readSlot) return {};
    std::array<std::uint8_t, 32> nameBytes{};
    std::array<std::uint8_t, 144> data{};
    if (!readSlot(static_cast<int>(code - kFirstKeyboardMacroCode), nameBytes, data)) return {};

    UiString name;
    for (std::size_t i = 0; i + 1 < nameBytes.size(); i += 2) {
        const auto unit = static_cast<wchar_t>(nameBytes[i] | (nameBytes[i + 1] << 8));
        if (unit == 0) break;
        name.push_back(unit);
    }
    const auto found = std::find_if(DeviceMacroList_832.begin(), DeviceMacroList_832.end(),
                                    [&](const MacroEntryPtr& e) { return e && e->name == name; });
    if (found != DeviceMacroList_832.end()) {
        record.macro = *found;
    } else if (DeviceMacroList_832.size() < kKeyboardMacroSlots) {
        auto entry = std::make_shared<MacroEntry>();
        entry->name = name;
        entry->bytes.assign(data.begin(), data.end());
        DeviceMacroList_832.push_back(entry);
        record.macro = std::move(entry);
    } else {
        record.macro.reset();
    }
    return name;
}

void RenumberKeyboardMacroSlots() {
    const std::array<KeyTable*, 4> tables = {&KeyMap1, &FnKeyMap1, &KeyMap2, &FnKeyMap2};
    auto contains = [](const MacroList& list, const MacroEntryPtr& entry) {
        return std::find(list.begin(), list.end(), entry) != list.end();
    };
    // Macros in the order the keys use them, then the ones no key uses.
    MacroList ordered;
    for (KeyTable* table : tables)
        for (const auto& [key, record] : *table)
            if (record.kind == KeyKind::Macro && record.macro && contains(DeviceMacroList_832, record.macro) &&
                !contains(ordered, record.macro))
                ordered.push_back(record.macro);
    for (const auto& entry : DeviceMacroList_832)
        if (!contains(ordered, entry)) ordered.push_back(entry);
    DeviceMacroList_832 = std::move(ordered);

    for (KeyTable* table : tables) {
        for (auto& [key, record] : *table) {
            if (record.kind != KeyKind::Macro || !record.macro) continue;
            const auto position = std::find(DeviceMacroList_832.begin(), DeviceMacroList_832.end(), record.macro);
            if (position != DeviceMacroList_832.end())
                record.currentValue =
                    kFirstKeyboardMacroCode + static_cast<std::uint32_t>(position - DeviceMacroList_832.begin());
        }
    }
}
