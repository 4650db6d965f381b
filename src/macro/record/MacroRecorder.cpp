#include "macro/record/MacroRecorder.h"

#include <array>

#include "core/keys/KeyCodes.h"
#include "core/system/Clock.h"
#include "macro/RecordingCounters.h"
#include "macro/format/MouseMacroFormat.h"

namespace {

MacroRecorder* activeRecorder = nullptr;

// The ten button-transition flags of a raw mouse record; movement and wheel carry none of them.
constexpr USHORT kButtonTransitions = 0x3FF;

struct ModifierKey {
    unsigned virtualKey;
    std::uint8_t bit;
};
// The sided keys raw input reports (the generic Shift, Ctrl and Alt made sided first).
constexpr std::array<ModifierKey, 9> kModifierKeys{{
    {VK_LCONTROL, kModifierCtrl}, {VK_RCONTROL, kModifierCtrl},
    {VK_LSHIFT, kModifierShift}, {VK_RSHIFT, kModifierShift},
    {VK_LMENU, kModifierAlt}, {VK_RMENU, kModifierAlt}, {VK_MENU, kModifierAlt},
    {VK_LWIN, kModifierWin}, {VK_RWIN, 0x80},
}};

std::optional<std::uint8_t> ModifierBitOf(unsigned virtualKey) {
    for (const ModifierKey& key : kModifierKeys)
        if (key.virtualKey == virtualKey) return key.bit;
    return std::nullopt;
}

std::optional<bool> IsPressMessage(UINT message) {
    switch (message) {
        case WM_KEYDOWN: case WM_SYSKEYDOWN: return true;
        case WM_KEYUP: case WM_SYSKEYUP: return false;
        default: return std::nullopt;
    }
}

// Raw-input flag bits come in pairs per button, press first: bit 2b presses button b, 2b + 1 releases it.
constexpr int kFlagBits = 10;
MacroMouseButton ButtonOfFlagBit(int bit) { return static_cast<MacroMouseButton>(bit / 2); }
bool FlagBitPresses(int bit) { return bit % 2 == 0; }

}  // namespace

MacroRecorder::~MacroRecorder() {
    Detach();
    if (activeRecorder == this) activeRecorder = nullptr;
}

const MacroRecorder* MacroRecorder::Active() { return activeRecorder; }

bool MacroRecorder::Start(HWND mainWindow, MacroRecordingSetup setup, StepAdded onStep, CapacityReached onFull) {
    if (activeRecorder || !mainWindow || !setup.entry || !setup.format) return false;
    setup_ = std::move(setup);
    onStep_ = std::move(onStep);
    onFull_ = std::move(onFull);
    root_ = std::make_unique<MacroStepNode>();
    full_ = false;
    lastEventTime_ = 0;
    lastVirtualKey_ = 0;
    lastKeyMessage_ = 0;
    pointerOnRecordButton_ = true;
    ClearRecordingCounters();
    window_ = mainWindow;
    RawInputDispatcher::Of(window_).AddReceiver(this);
    RawInputDispatcher::RegisterRawKeyboard(window_);
    RawInputDispatcher::RegisterRawMouse(window_);
    activeRecorder = this;
    state_ = State::Started;
    return true;
}

std::optional<RecordedMacro> MacroRecorder::Stop() {
    if (state_ == State::Idle) return std::nullopt;
    Detach();
    if (activeRecorder == this) activeRecorder = nullptr;
    state_ = State::Idle;
    RecordedMacro recorded;
    recorded.entry = std::move(setup_.entry);
    recorded.balanced = DropUnreleasedPresses(*root_);
    recorded.root = std::move(root_);
    recorded.reachedCapacity = full_;
    onStep_ = nullptr;
    onFull_ = nullptr;
    return recorded;
}

void MacroRecorder::Detach() {
    if (window_ && RawInputDispatcher::IsAttached(window_)) RawInputDispatcher::Of(window_).RemoveReceiver(this);
    window_ = nullptr;
}

void MacroRecorder::OnRawInput(const RAWINPUT& input) {
    if (state_ == State::Idle || full_) return;
    if (input.header.dwType == RIM_TYPEKEYBOARD)
        OnKey(input.data.keyboard, NowMilliseconds());
    else if (input.header.dwType == RIM_TYPEMOUSE)
        OnMouse(input.data.mouse, NowMilliseconds());
}

void MacroRecorder::OnKey(const RAWKEYBOARD& key, std::int64_t now) {
    const auto press = IsPressMessage(key.Message);
    if (!press) return;
    const auto virtualKey = static_cast<USHORT>(SidedVirtualKey(key.VKey, key.MakeCode, key.Flags));
    // A held key repeats its press: the same message of the same key as the last one recorded.
    if (key.Message == lastKeyMessage_ && virtualKey == lastVirtualKey_) return;
    const auto bit = ModifierBitOf(virtualKey);
    const DeviceKeyCode deviceKey = bit ? 0 : RawKeyToDeviceKey(key);
    // A key the devices have no code for would play as no key at all: it is not recorded.
    if (!bit && deviceKey == 0) return;
    const MacroStep step =
        bit ? ModifierStep(*press, *bit, setup_.modifierNames) : setup_.format->KeyStep(*press, deviceKey);
    if (!Record({step}, now)) return;
    CountKeyStep(step.eventType, step.value);
    lastVirtualKey_ = virtualKey;
    lastKeyMessage_ = key.Message;
}

void MacroRecorder::OnMouse(const RAWMOUSE& mouse, std::int64_t now) {
    const USHORT flags = mouse.usButtonFlags;
    if ((flags & kButtonTransitions) == 0 || pointerOnRecordButton_) return;
    // A record with several transitions gives one step each, in the order of their flags.
    std::vector<MacroStep> steps;
    for (int bit = 0; bit < kFlagBits; ++bit)
        if (flags & (1u << bit)) steps.push_back(setup_.format->ButtonStep(FlagBitPresses(bit), ButtonOfFlagBit(bit)));
    if (!Record(steps, now)) return;
    for (const MacroStep& step : steps) CountButtonStep(static_cast<std::uint8_t>(step.eventType));
}

bool MacroRecorder::Record(const std::vector<MacroStep>& steps, std::int64_t now) {
    std::vector<MacroStep> added;
    if (state_ == State::Recording && setup_.delayMode != RecordDelayMode::None) {
        const std::int64_t delay = setup_.delayMode == RecordDelayMode::Real ? now - lastEventTime_ : setup_.fixedDelayMs;
        added.push_back(setup_.format->DelayStep(delay));
    }
    added.insert(added.end(), steps.begin(), steps.end());
    if (!setup_.format->Fits(*root_, setup_.repeat, added)) {
        full_ = true;
        // The page stops from here: the callback must outlive the Stop that clears it.
        if (const CapacityReached notify = onFull_) notify();
        return false;
    }
    lastEventTime_ = now;
    state_ = State::Recording;
    for (const MacroStep& each : added) AppendStep(*root_, each);
    for (const MacroStep& each : added) {
        if (state_ == State::Idle) break;  // the page stopped while it showed a step
        if (const StepAdded show = onStep_) show(each);
    }
    return true;
}
