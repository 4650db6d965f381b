#include "core/access/MacroRebinding421x.h"

#include <array>

#include "core/access/DeviceAccess421x.h"

namespace {

constexpr std::uint8_t kMacroButton = 16;

int SlotOf(const ButtonEntry421x& entry) { return entry.code[1] * 256 + entry.code[2]; }

template <class Visit>
void ForEachMacroButton(ButtonTable421x* table0, ButtonTable421x* table1, ButtonTable421x* table2, Visit visit) {
    const std::array<ButtonTable421x*, 3> tables = {table0, table1, table2};
    for (int t = 0; t < 3; ++t) {
        if (!tables[t]) continue;
        for (ButtonEntry421x& entry : *tables[t])
            if (entry.code[0] == kMacroButton) visit(t, entry);
    }
}

}  // namespace

void WriteButtonCallback_4217(int table, int buttonIndex) { DeviceAccess_4217.WriteButton(table, buttonIndex); }
void WriteButtonCallback_4219(int table, int buttonIndex) { DeviceAccess_4219.WriteButton(table, buttonIndex); }
void WriteButtonCallback_4230(int table, int buttonIndex) { DeviceAccess_4230.WriteButton(table, buttonIndex); }

void RebindMacroButton(const MacroList& oldList, const MacroList& newList, ButtonEntry421x& entry,
                       WriteButtonCallback callback, int table) {
    UiString name;
    for (const MacroEntryPtr& macro : oldList) {
        if (macro && macro->deviceIndex == SlotOf(entry)) {
            name = macro->name;
            break;
        }
    }
    for (const MacroEntryPtr& macro : newList) {
        if (!macro || !UiEqualsNoCase(macro->name, name)) continue;
        entry.code[1] = static_cast<std::uint8_t>((macro->deviceIndex >> 8) & 0xFF);
        entry.code[2] = static_cast<std::uint8_t>(macro->deviceIndex & 0xFF);
        entry.code[3] = 0;
        callback(table, entry.index);
    }
}

void RebindMacroButtons(const ButtonEntry421x* excluded, const MacroList& oldList, const MacroList& newList,
                        WriteButtonCallback callback, ButtonTable421x* table0, ButtonTable421x* table1,
                        ButtonTable421x* table2) {
    ForEachMacroButton(table0, table1, table2, [&](int table, ButtonEntry421x& entry) {
        if (&entry != excluded) RebindMacroButton(oldList, newList, entry, callback, table);
    });
}

void UnbindDeletedMacro(int deletedSlot, const MacroList& oldList, const MacroList& newList,
                        WriteButtonCallback callback, ButtonTable421x* table0, ButtonTable421x* table1,
                        ButtonTable421x* table2) {
    ForEachMacroButton(table0, table1, table2, [&](int table, ButtonEntry421x& entry) {
        if (SlotOf(entry) != deletedSlot) {
            RebindMacroButton(oldList, newList, entry, callback, table);
            return;
        }
        // The cleared code of table 0 differs from that of the other tables.
        entry.code = table == 0 ? ButtonCode421x{0, 0, 0, 0} : ButtonCode421x{0, 1, 1, 0};
        callback(table, entry.index);
    });
}
