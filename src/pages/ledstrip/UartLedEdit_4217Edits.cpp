// The LED strip editor's reactions to the user and to the DPI colour notice.
#include <algorithm>

#include "core/access/DeviceAccess421x.h"
#include "core/color/ColorPicker.h"
#include "core/data/DeviceSettings.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/MainFrame.h"
#include "pages/ledstrip/LedRecordBits.h"
#include "pages/ledstrip/UartLedEdit_4217.h"

namespace {

constexpr int kLedCommand = 8, kRecordCommand = 12, kVoiceCommand = 13, kPowerCommand = 14;
constexpr DWORD kDpiRecordWriteGapMs = 100;

// Gives the index of the sender within the array, or -1. Null entries are skipped, so a control
// that was not found cannot match, and an index of 0 or more means that entry is not null.
template <class T, std::size_t N>
int IndexOf(const std::array<T*, N>& controls, const CControlUI* sender) {
    for (std::size_t i = 0; i < N; ++i) {
        if (controls[i] && static_cast<const CControlUI*>(controls[i]) == sender) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

// The DPI colour notice is handled before the sender is looked at, so it also works when it comes
// without one. Everything after that compares the sender with the looked-up controls and does
// nothing for a stranger.
void UartLedEdit_4217::ReceiveNotification(UiNotification& notification) {
    const UiString& type = notification.type;
    if (UiEqualsNoCase(type, L"Change_DPIColor_4217_Data")) {
        FollowDpiColour();
        return;
    }
    CControlUI* sender = notification.sender;
    if (!sender) return;
    if (UiEqualsNoCase(type, L"selectchanged")) {
        OnSelectChanged(sender);
    } else if (UiEqualsNoCase(type, L"itemselect")) {
        // The match proves that this list exists, which ApplyLedSwitch relies on when it uses the
        // pointer unchecked.
        if (const int list = IndexOf(c_.switchLists, sender); list >= 0) ApplyLedSwitch(list);
    } else if (UiEqualsNoCase(type, L"textchanged")) {
        OnTextChanged(sender);
    } else if (UiEqualsNoCase(type, L"killfocus")) {
        OnKillFocus(sender);
    } else if (UiEqualsNoCase(type, L"valuechanging") || UiEqualsNoCase(type, L"valuechanged")) {
        OnSliderChanged(sender, UiEqualsNoCase(type, L"valuechanged"));
    } else if (UiEqualsNoCase(type, L"click")) {
        if (sender == c_.rgbSwatch) PickRecordColour(false);
        else if (sender == c_.stepSwatch) PickRecordColour(true);
    }
}

// Makes a position current: with mode 5 picked in the list of position 2, LedBreathMode_4217
// becomes 2 and currentRecord_ becomes 5. currentRecord_ has to be set before the fields are
// shown, because they belong to that record. A missing list gives -1.
void UartLedEdit_4217::ChooseSwitchPosition(int position) {
    CComboUI* list = c_.switchLists[static_cast<std::size_t>(position)];
    currentRecord_ = list ? list->PickedIndex() : -1;
    LedBreathMode_4217 = position;
    ShowModeName(position);
    RaiseCommand(kLedCommand);
    ShowCurrentRecord();
}

void UartLedEdit_4217::ApplyLedSwitch(int position) {
    const int picked = c_.switchLists[static_cast<std::size_t>(position)]->PickedIndex();
    // A list without a pick stores and sends nothing.
    if (picked < 0) return;
    // Only a new pick for the current position changes which record is being edited; a pick for
    // another position is just stored and sent.
    if (position == LedBreathMode_4217) {
        currentRecord_ = picked;
        ShowModeName(position);
        ShowCurrentRecord();
    }
    LedModes_4217[static_cast<std::size_t>(position)] = static_cast<std::uint8_t>(picked);
    DLLFunctionManager::GetInstance()->Chip4217().Devcie_Set_Led_Mode_Data(LedModes_4217.data());
}

// The order of the tests matters: positions, voice switches and power are handled without a
// record, while directions and voice style come last because they need one. The colour branches
// fetch the record themselves.
void UartLedEdit_4217::OnSelectChanged(CControlUI* sender) {
    using namespace LedRecordBits;
    auto& voice = VoiceControl_4217;
    if (const int position = IndexOf(c_.positions, sender); position >= 0) {
        ChooseSwitchPosition(position);
    } else if (sender == c_.voiceEnable) {
        voice[1] = c_.voiceEnable->FetchChecked() ? 1 : 0;
        if (c_.groups[6]) c_.groups[6]->PutVisible(voice[1] != 0);
        RaiseCommand(kVoiceCommand);
    } else if (sender == c_.testEnable) {
        voice[2] = c_.testEnable->FetchChecked() ? 1 : 0;
        RaiseCommand(kVoiceCommand);
    } else if (sender == c_.power) {
        LedPower_4217 = c_.power->FetchChecked() ? 1 : 0;
        RaiseCommand(kPowerCommand);
    } else if (sender == c_.coloursEnabled) {
        SetTransitionBgEnable(c_.coloursEnabled->FetchChecked());
    } else if (const int colour = IndexOf(c_.transitionColours, sender); colour >= 0) {
        ChooseColour(true, colour);
    } else if (const int background = IndexOf(c_.backgroundColours, sender); background >= 0) {
        ChooseColour(false, background);
    } else if (auto* led = Record()) {
        if (const int direction = IndexOf(c_.directions, sender); direction >= 0) {
            SetDirection(*led, direction);
        } else if (sender == c_.voiceRhythm || sender == c_.voiceClassic) {
            // Anything but a selected classic option counts as rhythm, also when the layout has no
            // classic option.
            SetVoiceRhythm(*led, !(c_.voiceClassic && c_.voiceClassic->FetchSelected()));
        } else {
            // An unrelated control must leave here, or the shared write below would send an
            // unchanged record.
            return;
        }
        RaiseCommand(kRecordCommand);
    }
}

// Stores the switch in the record and greys or frees both colour groups with it. When enabling,
// the options are set again from the record, so what is shown matches what is stored. Both stored
// colours index arrays of eight and must therefore stay within 0 to 7.
void UartLedEdit_4217::SetTransitionBgEnable(bool enabled) {
    auto* led = Record();
    if (!led) return;
    using namespace LedRecordBits;
    SetColoursEnabled(*led, enabled);
    if (c_.transitionGroup) c_.transitionGroup->PutEnabled(enabled);
    if (c_.backgroundGroup) c_.backgroundGroup->PutEnabled(enabled);
    if (enabled) {
        if (COptionUI* o = c_.transitionColours[static_cast<std::size_t>(TransitionColour(*led))]) o->PutSelected(true, false);
        if (COptionUI* o = c_.backgroundColours[static_cast<std::size_t>(BackgroundColour(*led))]) o->PutSelected(true, false);
    }
    RaiseCommand(kRecordCommand);
}

// Example: the background is 3 and visible, the stored transition colour is 5, and the user clicks
// transition 3. As 3 equals the background, option 5 is selected again and nothing is written.
// With the background group hidden or absent, 3 is accepted.
void UartLedEdit_4217::ChooseColour(bool transition, int colour) {
    auto* led = Record();
    if (!led) return;
    using namespace LedRecordBits;
    const CControlUI* otherGroup = transition ? c_.backgroundGroup : c_.transitionGroup;
    const int other = transition ? BackgroundColour(*led) : TransitionColour(*led);
    // The two colours must differ while both are offered: the stored choice comes back.
    if (otherGroup && otherGroup->FetchVisible() && colour == other) {
        const auto& options = transition ? c_.transitionColours : c_.backgroundColours;
        const int stored = transition ? TransitionColour(*led) : BackgroundColour(*led);
        if (COptionUI* o = options[static_cast<std::size_t>(stored)]) o->PutSelected(true, false);
        return;
    }
    if (transition) SetTransitionColour(*led, colour);
    else SetBackgroundColour(*led, colour);
    RaiseCommand(kRecordCommand);
}

// Corrects the text while the user types: 0 becomes 1, and a value above the limit becomes the
// limit. The record is not touched until the field loses the focus.
void UartLedEdit_4217::OnTextChanged(CControlUI* sender) {
    const bool direction = sender == c_.directionLoops;
    if (!direction && sender != c_.colourLoops) return;
    const int most = direction ? LedRecordBits::kMaxDirectionLoops : LedRecordBits::kMaxColourLoops;
    const int v = DecimalTextValue(sender->FetchText());
    if (v == 0) sender->PutText(L"1");
    else if (v < 0 || v > most) sender->PutText(std::to_wstring(most));
}

void UartLedEdit_4217::OnKillFocus(CControlUI* sender) {
    using namespace LedRecordBits;
    const bool direction = sender == c_.directionLoops;
    if (!direction && sender != c_.colourLoops) return;
    auto* led = Record();
    if (!led) return;
    const int most = direction ? kMaxDirectionLoops : kMaxColourLoops;
    const int loops = std::clamp(DecimalTextValue(sender->FetchText()), 1, most);
    // Leaving the field without a real change must not cause a device write.
    if (loops == (direction ? DirectionLoops(*led) : ColourLoops(*led))) return;
    if (direction) SetDirectionLoops(*led, loops);
    else SetColourLoops(*led, loops);
    RaiseCommand(kRecordCommand);
}

// While the voice slider is dragged, only the number beside it follows; storing and sending wait
// for the release, so one drag makes one write. The speed slider is ignored until it is released.
void UartLedEdit_4217::OnSliderChanged(CControlUI* sender, bool released) {
    if (sender == c_.voiceLevel) {
        const int level = c_.voiceLevel->FetchValue();
        if (c_.voiceLevelDisplay) c_.voiceLevelDisplay->PutText(std::to_wstring(level));
        if (!released) return;
        VoiceControl_4217[0] = static_cast<std::uint8_t>(level);
        RaiseCommand(kVoiceCommand);
    } else if (sender == c_.speed && released) {
        if (auto* led = Record()) {
            LedRecordBits::SetSpeed(*led, c_.speed->FetchValue());
            RaiseCommand(kRecordCommand);
        }
    }
}

void UartLedEdit_4217::PickRecordColour(bool step) {
    auto* led = Record();
    if (!led) return;
    // The colour goes in as the picker's starting value and comes back as the user's choice.
    DWORD colour = step ? LedRecordBits::StepColour(*led) : LedRecordBits::RgbColour(*led);
    if (!(new ColorPicker(owner_))->PickColor(colour)) return;
    // The picker ran a modal loop: a reload may be refilling the records, or have read fewer.
    if (MainFrameWorkerServes(owner_, kPage4217)) return;
    if (CControlUI* swatch = step ? c_.stepSwatch : c_.rgbSwatch) swatch->PutBkColor(colour);
    // Looked up again because the pointer from before the dialog may no longer belong to the
    // current record.
    led = Record();
    if (!led) return;
    if (step) LedRecordBits::SetStepColour(*led, colour);
    else LedRecordBits::SetRgbColour(*led, colour);
    RaiseCommand(kRecordCommand);
}

// Copies the current DPI colour into both DPI records and writes them directly, since command 12
// would write only the current record. The two pauses hold the calling thread for about 200 ms,
// plus the writes.
void UartLedEdit_4217::FollowDpiColour() {
    auto& records = LedRecords_4217;
    const int level = CurrentDpiLevel_4217;
    // The current level must be one in use that the table holds.
    const DpiLevel* dpi = level >= 1 && level <= DpiLevelCount_4217 ? ElementAt(DpiLevels_4217, level - 1LL) : nullptr;
    // Having record 21 implies having record 16, so this one size test covers both accesses below.
    if (!dpi || records.size() <= static_cast<std::size_t>(kDpiColourRecord)) return;
    using LedRecordBits::LedStepOfComponent;
    auto& steps = records[kDpiStepRecord].data;
    // Red takes only the low three bits; the upper five belong to other settings and are kept.
    // With 0xAB stored and a step of 4, 0xAB & ~7 gives 0xA8, and the result is 0xAC. Green and
    // blue replace their whole bytes.
    steps[0] = static_cast<std::uint8_t>((steps[0] & ~7) | LedStepOfComponent(dpi->red));
    steps[1] = static_cast<std::uint8_t>(LedStepOfComponent(dpi->green));
    steps[2] = static_cast<std::uint8_t>(LedStepOfComponent(dpi->blue));
    records[kDpiColourRecord].data = {static_cast<std::uint8_t>(dpi->red), static_cast<std::uint8_t>(dpi->green),
                                      static_cast<std::uint8_t>(dpi->blue)};
    Sleep(kDpiRecordWriteGapMs);
    DeviceAccess_4217.WriteUartLed(kDpiStepRecord);
    Sleep(kDpiRecordWriteGapMs);
    DeviceAccess_4217.WriteUartLed(kDpiColourRecord);
}
