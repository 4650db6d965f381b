#include "pages/mouse421x/KeySwitchModes4230.h"

#include <algorithm>

#include "core/access/DeviceAccess421x.h"

namespace {

constexpr wchar_t kBackLed[] = L"result_back_key_switch_led_@";
constexpr wchar_t kMiddle[] = L"result_middle_key_switch_mode_@";
constexpr wchar_t kCpi[] = L"result_cpi_key_switch_mode_@";
constexpr wchar_t kCpiUp[] = L"result_cpi+_key_switch_mode_@";
constexpr wchar_t kCpiDown[] = L"result_cpi-_key_switch_mode_@";
constexpr wchar_t kBack[] = L"result_back_key_switch_mode_@";
constexpr wchar_t kForward[] = L"result_forward_key_switch_mode_@";
constexpr wchar_t kGun[] = L"result_gun_key_switch_mode_@";
constexpr const wchar_t* kBoxes[] = {kBackLed, kMiddle, kCpi, kCpiUp, kCpiDown, kBack, kForward, kGun};

using Combo = std::array<std::uint8_t, 4>;
constexpr Combo kSwitched{0x07, 0xD1, 0xF0, 0x18};
constexpr Combo kCleared{0, 0, 0, 0};
constexpr Combo kBackLedCombo{14, 0, 0, 0};
constexpr std::size_t kSlot2 = 0, kSlot4 = 1;

bool Marked(const Combo& slot) { return slot[0] == 7 && (slot[1] & 0x87) == 0x81; }

bool IsKey(const ButtonCode421x& code, int key) { return code[0] == 1 && code[1] == key; }

CCheckBoxUI* Box(const PageControls421x& page, const wchar_t* pattern) {
    return page.As<CCheckBoxUI>(L"CheckBoxUI", pattern);
}

bool Checked(const PageControls421x& page, const wchar_t* pattern) {
    CCheckBoxUI* box = Box(page, pattern);
    return box && box->FetchChecked();
}

void Uncheck(const PageControls421x& page, const wchar_t* pattern) {
    if (CCheckBoxUI* box = Box(page, pattern)) box->PutChecked(false, false);
}

// The entries of tables 0 and 1 at each button index both tables hold.
template <class Visit>
void ForBothTables(std::array<std::vector<ButtonEntry421x>, 3>& tables, Visit visit) {
    const std::size_t shared = std::min(tables[0].size(), tables[1].size());
    for (std::size_t i = 0; i < shared; ++i) {
        visit(tables[0][i]);
        visit(tables[1][i]);
    }
}

}  // namespace

void ApplyKeySwitchModes4230(DeviceSettings421x& record, const KeySwitchStates4230& states) {
    std::uint8_t a = 0, b = 0, c = 0, d = 0, e = 0;
    Combo& slot2 = record.comboKeys[kSlot2];
    Combo& slot4 = record.comboKeys[kSlot4];
    // Later steps override earlier ones, in this order.
    if (states.backLed) {
        a = 2;
        slot2 = kBackLedCombo;
    }
    if (states.middle) {
        b = 8;
        d = 8;
        slot2 = kCleared;
        slot4 = kSwitched;
    }
    if (states.cpi || states.cpiUp || states.cpiDown) {
        c = 8;
        d = 8;
        slot2 = kCleared;
        slot4 = kSwitched;
    }
    if (states.back || states.forward) {
        if (states.back) a = 2;
        if (states.forward) e = 2;
        d = 2;
        slot4 = kCleared;
        slot2 = kSwitched;
    }
    ForBothTables(record.buttonTables, [&](ButtonEntry421x& entry) {
        ButtonCode421x& code = entry.code;
        if (IsKey(code, 4)) code[3] = b;
        else if (IsKey(code, 8)) code[3] = a;
        else if (IsKey(code, 16)) code[3] = e;
        else if (code[0] == 9) code[3] = c;
        else if (code[0] == 11) code[3] = d;
    });
}

void KeySwitchModes4230::Refresh(const PageControls421x& page) const {
    const bool slot2 = Marked(record_.comboKeys[kSlot2]), slot4 = Marked(record_.comboKeys[kSlot4]);
    const bool backLedSlot = record_.comboKeys[kSlot2][0] == 14;
    bool shown[std::size(kBoxes)] = {};
    ForBothTables(record_.buttonTables, [&](const ButtonEntry421x& entry) {
        const ButtonCode421x& code = entry.code;
        shown[0] |= IsKey(code, 8) && code[3] == 2 && backLedSlot;
        shown[1] |= IsKey(code, 4) && code[3] == 8 && slot4;
        for (int dpiKey = 0; dpiKey < 3; ++dpiKey)
            shown[2 + dpiKey] |= code[0] == 9 && code[1] == dpiKey && code[3] == 8 && slot4;
        shown[5] |= IsKey(code, 8) && code[3] == 2 && slot2;
        shown[6] |= IsKey(code, 16) && code[3] == 2 && slot2;
        shown[7] |= code[0] == 11 && code[3] != 0 && (slot4 || slot2);
    });
    // Boxes are only ever ticked here, never cleared.
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        if (CCheckBoxUI* box = shown[i] ? Box(page, kBoxes[i]) : nullptr) box->PutChecked(true, false);
    }
}

bool KeySwitchModes4230::Notice(const PageControls421x& page, const UiString& type, CControlUI* sender,
                                const RaiseCommand421x& raise) {
    if (!UiEqualsNoCase(type, L"selectchanged")) return false;
    const UiString& name = sender->FetchName();
    const auto box = std::find_if(std::begin(kBoxes), std::end(kBoxes),
                                  [&](const wchar_t* pattern) { return page.Is(name, pattern); });
    if (box == std::end(kBoxes)) return false;
    // The back-key LED excludes the back and forward key modes; a change of those two clears the
    // LED box first. Done silently here, so one command writes the settled boxes.
    if (page.Is(name, kBack) || page.Is(name, kForward)) Uncheck(page, kBackLed);
    if (Checked(page, kBackLed)) {
        Uncheck(page, kBack);
        Uncheck(page, kForward);
    }
    {
        std::lock_guard lock(lock_);
        raised_ = {Checked(page, kBackLed), Checked(page, kMiddle), Checked(page, kCpi), Checked(page, kCpiUp),
                   Checked(page, kCpiDown), Checked(page, kBack), Checked(page, kForward)};
    }
    raise(kCommand);
    return true;
}

bool KeySwitchModes4230::Write() {
    KeySwitchStates4230 states;
    {
        std::lock_guard lock(lock_);
        states = raised_;
    }
    ApplyKeySwitchModes4230(record_, states);
    return DeviceAccess_4230.WriteComboKeys();
}
