#include "core/access/DeviceMacroArea58K.h"

#include <algorithm>
#include <map>

#include "core/data/DeviceSettings.h"
#include "core/access/DeviceAccess58K.h"

namespace {

// Where one chip's macros sit in its area.
struct MacroArea {
    const DeviceAccess58KFamily& access;
    int& buttonCount;
    int addressAfterOffset;  // a macro at offset o has the address o + this
    int capacity;            // a macro fits when o + its byte count - 224 <= this
};

constexpr int kFirstOffset = 256;
constexpr int kNameBytes = 32;
constexpr int kFitSlack = 224;

const MacroArea kArea58K{DeviceAccess_58K, ButtonCount_58K, 33, 1024};
const MacroArea kArea58KDriver{DeviceAccess_58K_Driver, ButtonCount_58K_Driver, 32, 40448};

bool RefersToMacro(const ButtonEntry58K& entry) { return entry.code[0] == 6 || entry.code[0] == 14; }
int AddressOf(const ButtonEntry58K& entry) { return entry.code[1] * 256 + entry.code[2]; }
bool Fits(const MacroArea& area, int offset, const MacroEntry& macro) {
    return offset + static_cast<long long>(macro.bytes.size()) - kFitSlack <= area.capacity;
}

// One call's work on the area: the buttons' macros remembered before the re-pack, and each
// macro's address after it.
class Repack {
public:
    explicit Repack(const MacroArea& area) : area_(area), record_(area.access.Record()) {}

    // Remembers the macro of each macro button; `placed` takes the buttons at its former address.
    void Memo(const MacroEntry* placed) {
        auto& map = record_.deviceMacroMap;
        ForEachMacroButton([&](int, int, ButtonEntry58K& entry) {
            const int address = AddressOf(entry);
            if (placed && placed->deviceIndex == address)
                memo_[&entry] = placed;
            else if (const auto found = map.find(address); found != map.end() && found->second)
                memo_[&entry] = found->second.get();
        });
    }

    // Lays the map's macros out again from the first offset; a macro that no longer fits leaves
    // the area. Returns the offset after the last macro.
    int Layout() {
        MacroList macros;
        for (const auto& [address, macro] : record_.deviceMacroMap)
            if (macro) macros.push_back(macro);
        record_.deviceMacroMap.clear();
        int offset = kFirstOffset;
        for (const MacroEntryPtr& macro : macros) {
            if (!Fits(area_, offset, *macro)) {
                macro->deviceIndex = -1;
                continue;
            }
            offset = Add(macro, offset);
        }
        return offset;
    }

    // Puts `macro` at `offset`; returns the next offset.
    int Add(const MacroEntryPtr& macro, int offset) {
        const int address = offset + area_.addressAfterOffset;
        record_.deviceMacroMap[address] = macro;
        macro->deviceIndex = address;
        newAddress_[macro.get()] = address;  // ascending, so the highest address wins
        return offset + kNameBytes + static_cast<int>(macro->bytes.size());
    }

    // Remembered buttons take their macro's new address; those whose macro left the area are
    // cleared and written at once. Other macro buttons at `released` are cleared too.
    void Repoint(int released) {
        const DeviceAccess58KFamily& access = area_.access;
        ForEachMacroButton([&](int table, int i, ButtonEntry58K& entry) {
            const auto remembered = memo_.find(&entry);
            if (remembered != memo_.end()) {
                const auto address = newAddress_.find(remembered->second);
                if (address != newAddress_.end()) {
                    entry.code[1] = static_cast<std::uint8_t>(address->second >> 8);
                    entry.code[2] = static_cast<std::uint8_t>(address->second & 0xFF);
                    return;
                }
            } else if (AddressOf(entry) != released) {
                return;
            }
            entry.code = {0, 0, 0};
            access.Exports().Device_Set_Pro_File_Data(table, i, 0, 0, 0);
        });
    }

    void WriteAll() const {
        area_.access.WriteButtonTables(area_.buttonCount);
        for (const auto& [address, macro] : record_.deviceMacroMap) area_.access.SendMacroSlot(address);
    }

    std::map<int, MacroEntryPtr>& Map() { return record_.deviceMacroMap; }

private:
    // Button i of table 0, then of table 1, each table over its own size.
    template <class Visit>
    void ForEachMacroButton(Visit visit) {
        auto& tables = record_.buttonTables;
        const std::size_t rows = std::max(tables[0].size(), tables[1].size());
        for (std::size_t i = 0; i < rows; ++i)
            for (int t = 0; t < 2; ++t)
                if (i < tables[t].size() && RefersToMacro(tables[t][i])) visit(t, static_cast<int>(i), tables[t][i]);
    }

    const MacroArea& area_;
    DeviceSettings58K& record_;
    std::map<const ButtonEntry58K*, const MacroEntry*> memo_;
    std::map<const MacroEntry*, int> newAddress_;
};

constexpr int kNoAddress = -1;

bool PlaceDeviceMacro(const MacroArea& area, const MacroEntryPtr& entry, int& address) {
    if (!entry) return false;
    Repack repack(area);
    repack.Memo(entry.get());
    const int next = repack.Layout();
    bool placed = false;
    for (const auto& [at, macro] : repack.Map()) {
        if (macro == entry) {
            placed = true;
            address = at;
        }
    }
    if (!placed && Fits(area, next, *entry)) {
        repack.Add(entry, next);
        address = entry->deviceIndex;
        placed = true;
    }
    // Its old address may belong to another macro after the re-pack: keep none.
    if (!placed) entry->deviceIndex = kNoAddress;
    repack.Repoint(kNoAddress);
    repack.WriteAll();
    return placed;
}

void ReleaseDeviceMacro(const MacroArea& area, int released) {
    Repack repack(area);
    repack.Memo(nullptr);
    repack.Layout();
    repack.Repoint(released);
    repack.WriteAll();
}

}  // namespace

bool PlaceDeviceMacro_58K(const MacroEntryPtr& entry, int& address) {
    return PlaceDeviceMacro(kArea58K, entry, address);
}
bool PlaceDeviceMacro_58K_Driver(const MacroEntryPtr& entry, int& address) {
    return PlaceDeviceMacro(kArea58KDriver, entry, address);
}
void ReleaseDeviceMacro_58K(int address) { ReleaseDeviceMacro(kArea58K, address); }
void ReleaseDeviceMacro_58K_Driver(int address) { ReleaseDeviceMacro(kArea58KDriver, address); }
