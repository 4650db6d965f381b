#include "macro/format/DeviceMacroFormat_832.h"

#include <algorithm>

#include "core/keys/KeyCodes.h"

namespace {

namespace Event = KeyboardMacroEvent;
constexpr std::size_t kEndSize = 1;

MacroBytes Header(const MacroRepeatSettings& settings, int maxCount) {
    switch (settings.repeatMode) {
        case 0: return {Event::RepeatCount, static_cast<std::uint8_t>(std::clamp(settings.count, 1, maxCount) - 1)};
        case 1: return {Event::RepeatStop, Event::RepeatCount, 0xFF};
        case 2: return {Event::RepeatContinue, Event::RepeatCount, 0xFF};
        default: return {};
    }
}

// Bytes an event takes when read; 1 for the end byte, padding and unknown bytes.
std::size_t ReadSize(std::uint8_t code) {
    switch (code) {
        case Event::KeyDown: case Event::KeyUp: case Event::ButtonDown: case Event::ButtonUp:
        case Event::RepeatCount: return 2;
        case Event::Move: case Event::Delay: case Event::RepeatStop: case Event::RepeatContinue: return 3;
        default: return 1;
    }
}

int SignedByte(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

MacroStep KeyStepIn(bool press, std::uint8_t deviceKey, KeyLayout layout) {
    return {press ? Event::KeyDown : Event::KeyUp, deviceKey,
            NamedStepCaption(kKeyboardCaptions, PressIcon(press), DeviceKeyName(deviceKey, layout))};
}

// Walks steps given by index as the encoder does, handing each event's bytes to `emit`, which
// answers false to stop. A move takes the following step as its Y only when that is a move too.
template <typename TypeAt, typename ValueAt, typename Emit>
void WalkEvents(std::size_t count, TypeAt typeAt, ValueAt valueAt, Emit emit) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto code = static_cast<std::uint8_t>(typeAt(i) & 0xFF);
        const auto low = [](std::int32_t v) { return static_cast<std::uint8_t>(v & 0xFF); };
        bool more = true;
        switch (code) {
            case Event::KeyDown: case Event::KeyUp: case Event::ButtonDown: case Event::ButtonUp:
                more = emit({code, low(valueAt(i))});
                break;
            case Event::Move: {
                const bool paired = i + 1 < count && (typeAt(i + 1) & 0xFF) == Event::Move;
                const std::uint8_t y = paired ? low(valueAt(i + 1)) : 0;
                more = emit({code, low(valueAt(i)), y});
                if (paired) ++i;
                break;
            }
            case Event::Delay: {
                const std::int32_t ms = std::clamp(valueAt(i), 0, DeviceMacroFormat_832::kMaxDelayMs);
                more = emit({code, static_cast<std::uint8_t>(ms >> 8), low(ms)});
                break;
            }
            default: break;
        }
        if (!more) return;
    }
}

template <typename Emit>
void WalkChildren(const MacroStepNode& root, Emit emit) {
    WalkEvents(
        root.children.size(), [&](std::size_t i) { return root.children[i]->eventType; },
        [&](std::size_t i) { return root.children[i]->value; }, emit);
}

}  // namespace

const DeviceMacroFormat_832 MacroFormat_832;

DecodedMacro DeviceMacroFormat_832::Decode(std::span<const std::uint8_t> bytes, const MacroRepeatSettings& current,
                                           const ModifierNames&) const {
    DecodedMacro out;
    out.settings = current;
    const KeyLayout layout = CurrentKeyLayout();
    for (std::size_t position = 0; position < bytes.size();) {
        const std::uint8_t code = bytes[position];
        const std::size_t size = ReadSize(code);
        if (size > bytes.size() - position) break;  // an event cut off at the end
        const std::uint8_t first = size > 1 ? bytes[position + 1] : 0;
        const std::uint8_t second = size > 2 ? bytes[position + 2] : 0;
        switch (code) {
            case Event::KeyDown: case Event::KeyUp:
                AppendStep(*out.root, KeyStepIn(code == Event::KeyDown, first, layout));
                break;
            case Event::ButtonDown: case Event::ButtonUp:
                AppendStep(*out.root, {code, first, NamedStepCaption(kKeyboardCaptions, PressIcon(code == Event::ButtonDown),
                                                                     MouseButtonText(first))});
                break;
            case Event::Move:
                for (const MacroStep& step : MoveSteps(SignedByte(first), SignedByte(second))) AppendStep(*out.root, step);
                break;
            case Event::Delay: {
                const int ms = first << 8 | second;
                AppendStep(*out.root, {code, ms, DelayCaption(kKeyboardCaptions, ms)});
                break;
            }
            case Event::RepeatCount:
                out.settings.repeatMode = 0;
                out.settings.count = first + 1;
                out.repeatRead = true;
                break;
            case Event::RepeatStop: case Event::RepeatContinue:
                out.settings.repeatMode = code == Event::RepeatStop ? 1 : 2;
                out.repeatRead = true;
                break;
            default: break;
        }
        position += size;
    }
    return out;
}

MacroBytes DeviceMacroFormat_832::Encode(const MacroStepNode& root, const MacroRepeatSettings& settings) const {
    MacroBytes out = Header(settings, MaxRepeatCount());
    out.reserve(kCapacity);
    WalkChildren(root, [&](std::initializer_list<std::uint8_t> event) {
        if (out.size() + event.size() + kEndSize > kCapacity) return false;
        out.insert(out.end(), event);
        return true;
    });
    out.push_back(Event::End);
    return out;
}

std::size_t DeviceMacroFormat_832::EncodedSize(const MacroStepNode& root, const MacroRepeatSettings& settings) const {
    std::size_t size = Header(settings, MaxRepeatCount()).size() + kEndSize;
    WalkChildren(root, [&](std::initializer_list<std::uint8_t> event) { return size += event.size(), true; });
    return size;
}

std::size_t DeviceMacroFormat_832::StepsSize(std::span<const MacroStep> steps) const {
    std::size_t size = 0;
    WalkEvents(
        steps.size(), [&](std::size_t i) { return steps[i].eventType; }, [&](std::size_t i) { return steps[i].value; },
        [&](std::initializer_list<std::uint8_t> event) { return size += event.size(), true; });
    return size;
}

bool DeviceMacroFormat_832::ApplyRepeatSettings(MacroBytes& bytes, const MacroRepeatSettings& settings) const {
    if (bytes.empty()) return false;
    const std::uint8_t first = bytes[0];
    const bool isHeader = first == Event::RepeatCount || first == Event::RepeatStop || first == Event::RepeatContinue;
    const std::size_t oldHeader = isHeader ? std::min(ReadSize(first), bytes.size()) : 0;
    const MacroBytes header = Header(settings, MaxRepeatCount());
    if (bytes.size() - oldHeader + header.size() > kCapacity) return false;
    bytes.erase(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(oldHeader));
    bytes.insert(bytes.begin(), header.begin(), header.end());
    return true;
}

MacroStep DeviceMacroFormat_832::DelayStep(std::int64_t milliseconds) const {
    const auto ms = static_cast<std::int32_t>(std::clamp<std::int64_t>(milliseconds, 0, kMaxDelayMs));
    return {Event::Delay, ms, DelayCaption(kKeyboardCaptions, ms)};
}

std::vector<MacroStep> DeviceMacroFormat_832::MoveSteps(int x, int y) const {
    x = std::clamp(x, -128, 127), y = std::clamp(y, -128, 127);
    return {{Event::Move, x, MoveAxisCaption(kKeyboardCaptions, L'X', x)},
            {Event::Move, y, MoveAxisCaption(kKeyboardCaptions, L'Y', y)}};
}

MacroStep DeviceMacroFormat_832::KeyStep(bool press, std::uint8_t deviceKey) const {
    return KeyStepIn(press, deviceKey, CurrentKeyLayout());
}

MacroStep DeviceMacroFormat_832::ButtonStep(bool press, MacroMouseButton button) const {
    const unsigned bit = KeyboardButtonBit(button);
    return {press ? Event::ButtonDown : Event::ButtonUp, static_cast<std::int32_t>(bit),
            NamedStepCaption(kKeyboardCaptions, PressIcon(press), MouseButtonText(bit))};
}
