#include "core/access/ButtonCodeText.h"

#include <array>
#include <span>
#include <utility>

#include "core/access/DeviceAccess58K.h"
#include "core/data/DeviceSettings.h"
#include "core/keys/KeyCodes.h"
#include "toolkit/resources/UiResourceStore.h"

namespace {

UiString Text(const wchar_t* id) { return UiResourceStore::LanguageTextById(id); }

struct CodeText {
    int code;
    const wchar_t* id;
};

UiString Lookup(std::span<const CodeText> table, int code) {
    for (const CodeText& row : table)
        if (row.code == code) return Text(row.id);
    return {};
}

// Mouse-button bits 8 and 16 show the ids in this order on the buttons (not the key names').
constexpr CodeText kMouseButtons[] = {{1, L"*054"}, {2, L"*055"}, {4, L"*056"}, {8, L"*079"}, {16, L"*078"}};

constexpr CodeText kMediaKeys0[] = {{181, L"*019"}, {182, L"*020"}, {183, L"*021"}, {205, L"*022"},
                                    {226, L"*023"}, {233, L"*024"}, {234, L"*025"}};
constexpr CodeText kMediaKeys2[] = {{33, L"*030"}, {35, L"*031"}, {36, L"*032"}, {37, L"*033"},
                                    {38, L"*034"}, {39, L"*035"}, {42, L"*036"}};
constexpr CodeText kMediaKeys1[] = {{138, L"*027"}, {146, L"*028"}, {148, L"*029"}};

UiString MediaKeyText(int b1, int b2) {
    switch (b1) {
    case 0: return Lookup(kMediaKeys0, b2);
    case 1: return Lookup(kMediaKeys1, b2);
    case 2: return Lookup(kMediaKeys2, b2);
    default: return {};
    }
}

// "Ctrl+", "Shift+", "Alt+", "Win+" by bits 0 to 3, then the key's name; with no name the
// last prefix loses its "+".
UiString ModifiedKeyText(int modifiers, int key) {
    static constexpr std::pair<int, const wchar_t*> kPrefixes[] = {
        {kModifierCtrl, L"Ctrl+"}, {kModifierShift, L"Shift+"}, {kModifierAlt, L"Alt+"}, {kModifierWin, L"Win+"}};
    UiString text;
    for (const auto& [bit, prefix] : kPrefixes)
        if (modifiers & bit) text += prefix;
    const UiString name = DeviceKeyName(static_cast<DeviceKeyCode>(key));
    if (!name.empty())
        text += name;
    else if (!text.empty())
        text.pop_back();
    return text;
}

// What tells one 421x chip's texts from another's.
struct TextChip421x {
    DeviceSettings421x& record;
    int& fireMacroParameter;
    std::span<const int> fireMacroIds106;                   // type-11 b1 values shown as "*106"
    bool hasId131;                                          // type 11, b1 = 143
    std::span<const std::pair<int, int>> builtInLeftClicks;  // type-16 (b1, b2) shown as "*130"
};

UiString FireKeyText(std::array<FireKeySetting, 3>& keys, int b1, int b2, int b3) {
    static constexpr const wchar_t* kIds[] = {L"*122", L"*123", L"*124"};
    const int count = b1 & 0x0F;
    const int time = b2 * 256 + b3;
    const std::uint8_t continueFlag = (b1 & 0xF0) == 0x10 ? 0 : 1;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].fireCount == count && keys[k].fireTime == time) {
            keys[k].continueFlag = continueFlag;
            return Text(kIds[k]);
        }
    }
    return {};
}

UiString FireMacroText(const TextChip421x& chip, int b1, int b3) {
    chip.fireMacroParameter = b3;
    if (b1 >= 0 && b1 <= 21 && (b1 & 0x0F) <= 5) {
        static constexpr const wchar_t* kIds[] = {L"*100", L"*101", L"*102", L"*103", L"*104", L"*105"};
        return Text(kIds[b1 & 0x0F]);
    }
    for (int id : chip.fireMacroIds106)
        if (b1 == id) return Text(L"*106");
    if (chip.hasId131 && b1 == 143) return Text(L"*131");
    return {};
}

UiString DeviceMacroText(const TextChip421x& chip, int b1, int b2) {
    for (const auto& [c1, c2] : chip.builtInLeftClicks)
        if (b1 == c1 && b2 == c2) return Text(L"*130");
    const int slot = b1 * 256 + b2;
    for (const MacroEntryPtr& entry : chip.record.deviceMacroList)
        if (entry && entry->deviceIndex == slot) return entry->name;
    return {};
}

UiString KeyText421x(int b1, int b2, int b3) {
    UiString text = ModifiedKeyText(b1, b2);
    const UiString second = DeviceKeyName(static_cast<DeviceKeyCode>(b3));
    if (!second.empty()) text += (text.empty() ? L"" : L"+") + second;
    return text;
}

UiString ButtonCodeText421x(const TextChip421x& chip, int type, int b1, int b2, int b3) {
    static constexpr CodeText kScroll[] = {{1, L"*119"}, {2, L"*120"}, {3, L"*121"}};
    static constexpr CodeText kDpi[] = {{0, L"*092"}, {1, L"*129"}};
    static constexpr CodeText kProfile[] = {{0, L"*089"}, {1, L"*090"}, {2, L"*091"}};
    static constexpr CodeText kType10[] = {{0, L"*125"}, {1, L"*126"}};
    static constexpr CodeText kType7[] = {{0x80, L"*115"}, {0x81, L"*116"}, {0x82, L"*127"}};
    switch (type) {
    case 0: return Text(L"*095");
    case 1: return Lookup(kMouseButtons, b1);
    case 2: return b1 == 8 && b2 == 7 && b3 == 0 ? Text(L"*099") : KeyText421x(b1, b2, b3);
    case 3: return MediaKeyText(b1, b2);
    case 4: return Lookup(kScroll, b1);
    case 5: return Text(L"*093");
    case 6: return FireKeyText(chip.record.fireKeys, b1, b2, b3);
    case 7: return Lookup(kType7, b1 & 0x87);
    case 8: return Lookup(kDpi, b1);
    case 9: return Lookup(kProfile, b1);
    case 10: return Lookup(kType10, b1);
    case 11: return FireMacroText(chip, b1, b3);
    case 12: return Text(L"*128");
    case 14: return Text(L"*094");
    case 16: return DeviceMacroText(chip, b1, b2);
    default: return {};
    }
}

constexpr int kIds106_4217[] = {6, 7, 22, 23};
constexpr int kIds106_4219[] = {7, 23};
constexpr int kIds106_4230[] = {6, 22};
constexpr std::pair<int, int> kLeftClicks4217[] = {{7, 16}, {1, 34}};
constexpr std::pair<int, int> kLeftClicks4219[] = {{6, 160}};
constexpr std::pair<int, int> kLeftClicks4230[] = {{1, 48}};

const TextChip421x kText4217{DeviceSettings_4217, FireMacroParameter_4217, kIds106_4217, false, kLeftClicks4217};
const TextChip421x kText4219{DeviceSettings_4219, FireMacroParameter_4219, kIds106_4219, false, kLeftClicks4219};
const TextChip421x kText4230{DeviceSettings_4230, FireMacroParameter_4230, kIds106_4230, true, kLeftClicks4230};

UiString ButtonCodeText58KFamily(const DeviceAccess58KFamily& access, int type, int b1, int b2) {
    static constexpr CodeText kType7To10[] = {{7, L"*090"}, {8, L"*091"}, {9, L"*092"}, {10, L"*093"}};
    static constexpr CodeText kFireMacro[] = {{1, L"*100"}, {2, L"*101"}, {3, L"*102"}, {4, L"*103"}, {5, L"*104"},
                                              {6, L"*105"}, {7, L"*105"}, {8, L"*106"}, {9, L"*106"}, {10, L"*106"}};
    switch (type) {
    case 0: return Text(L"*095");
    case 1: return Lookup(kMouseButtons, b1);
    case 2: return b1 == 8 && b2 == 7 ? Text(L"*099") : ModifiedKeyText(b1, b2);
    case 3: return MediaKeyText(b1, b2);
    case 5: return Text(L"*089");
    case 6:
    case 14: {
        if (b1 == 0 && b2 == 240) return Text(L"*097");
        const int address = b1 * 256 + b2;
        if (!access.FetchMacroSlot(address)) return {};
        const auto& map = access.Record().deviceMacroMap;
        const auto found = map.find(address);
        return found != map.end() && found->second ? found->second->name : UiString();
    }
    case 7:
    case 8:
    case 9:
    case 10: return Lookup(kType7To10, type);
    case 12: return Lookup(kFireMacro, b1);
    case 13: return Text(L"*098");
    case 15: return Text(L"*096");
    case 16: return Text(L"*094");
    default: return {};
    }
}

}  // namespace

UiString ButtonCodeText_4217(int type, int b1, int b2, int b3) {
    return ButtonCodeText421x(kText4217, type, b1, b2, b3);
}
UiString ButtonCodeText_4219(int type, int b1, int b2, int b3) {
    return ButtonCodeText421x(kText4219, type, b1, b2, b3);
}
UiString ButtonCodeText_4230(int type, int b1, int b2, int b3) {
    return ButtonCodeText421x(kText4230, type, b1, b2, b3);
}
UiString ButtonCodeText_58K(int type, int b1, int b2) {
    return ButtonCodeText58KFamily(DeviceAccess_58K, type, b1, b2);
}
UiString ButtonCodeText_58K_Driver(int type, int b1, int b2) {
    return ButtonCodeText58KFamily(DeviceAccess_58K_Driver, type, b1, b2);
}
