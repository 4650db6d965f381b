#include "macro/format/DeviceMacroFormat_421x.h"

#include <algorithm>

#include "core/data/MacroBytes.h"

namespace {

constexpr RepeatModeByte kEndless4217[] = {{1, 0x00}};
constexpr RepeatModeByte kModes4230[] = {{1, 0x7F}, {2, 0x80}, {3, 0x00}};

// Bytes an event of this type writes: the code and its value bytes.
std::size_t WrittenSize(std::int32_t eventType) {
    const auto code = static_cast<std::uint8_t>(eventType & 0xFF);
    switch (code) {
        case MacroEventType::ModifierDown: case MacroEventType::ModifierUp:
        case MacroEventType::KeyDown: case MacroEventType::KeyUp: return 2;
        case MacroEventType::MoveXY: case MacroEventType::Delay: return 3;
        default: return IsMouseButtonCode(code) ? 1 : 0;
    }
}

void AppendEvent(MacroBytes& out, std::int32_t eventType, std::int32_t value) {
    const auto code = static_cast<std::uint8_t>(eventType & 0xFF);
    switch (WrittenSize(eventType)) {
        case 1: out.push_back(code); break;
        case 2: out.insert(out.end(), {code, static_cast<std::uint8_t>(value & 0xFF)}); break;
        case 3: {
            const std::int32_t field =
                code == MacroEventType::Delay ? std::clamp(value, 0, DeviceMacroFormat_421x::kMaxDelayMs) : value;
            out.insert(out.end(), {code, static_cast<std::uint8_t>((field >> 8) & 0xFF), static_cast<std::uint8_t>(field & 0xFF)});
            break;
        }
        default: break;
    }
}

int SignedByte(std::uint8_t byte) { return static_cast<std::int8_t>(byte); }

constexpr std::size_t kEndSize = 2;  // 0xFC 0x00

}  // namespace

const DeviceMacroFormat_421x MacroFormat_4217({224, kEndless4217, std::nullopt});
const DeviceMacroFormat_421x MacroFormat_4219({224, kEndless4217, std::nullopt});
const DeviceMacroFormat_421x MacroFormat_4230({488, kModes4230, 3});

DecodedMacro DeviceMacroFormat_421x::Decode(std::span<const std::uint8_t> bytes, const MacroRepeatSettings& current,
                                            const ModifierNames& names) const {
    DecodedMacro out;
    out.settings = current;
    if (traits_.modeWithoutPair) out.settings.repeatMode = *traits_.modeWithoutPair;
    const KeyLayout layout = CurrentKeyLayout();
    for (std::size_t position = 0; position < bytes.size();) {
        const std::uint8_t code = bytes[position];
        const std::size_t size = MacroEventSize421x(code);
        if (size == 0 || size > bytes.size() - position) break;  // the terminator, or an event cut off
        const auto value = bytes.subspan(position + 1, size - 1);
        if (code == MacroEventType::Repeat) {
            const auto fixed = std::find_if(traits_.fixedModes.begin(), traits_.fixedModes.end(),
                                            [&](const RepeatModeByte& m) { return m.byte == value[0]; });
            out.settings.repeatMode = fixed != traits_.fixedModes.end() ? fixed->mode : 0;
            if (fixed == traits_.fixedModes.end()) out.settings.count = value[0];
            out.repeatRead = true;
        } else if (IsMouseKeyOrButtonCode(code)) {
            AppendStep(*out.root, MouseKeyOrButtonStep(code, size == 2 ? value[0] : code, names, layout));
        } else if (code == MacroEventType::Delay) {
            const int ms = value[0] << 8 | value[1];
            AppendStep(*out.root, {code, ms, DelayCaption(kMouseCaptions, ms)});
        } else if (code == MacroEventType::MoveXY) {
            AppendStep(*out.root, {code, value[0] << 8 | value[1],
                                   MoveXYCaption(kMouseCaptions, SignedByte(value[0]), SignedByte(value[1]))});
        }
        position += size;
    }
    return out;
}

std::optional<MacroBytes> DeviceMacroFormat_421x::RepeatPair(const MacroRepeatSettings& settings) const {
    if (settings.repeatMode == 0) return MacroBytes{MacroEventType::Repeat, CountByte(settings.count)};
    for (const RepeatModeByte& fixed : traits_.fixedModes)
        if (fixed.mode == settings.repeatMode) return MacroBytes{MacroEventType::Repeat, fixed.byte};
    return std::nullopt;
}

// A count that would read back as another mode's byte (0 endless, 4230 0x7F and 0x80) is moved
// to the nearest smaller count that stays a count.
std::uint8_t DeviceMacroFormat_421x::CountByte(int count) const {
    int byte = std::clamp(count, 1, MaxRepeatCount());
    auto taken = [&](int b) {
        return std::any_of(traits_.fixedModes.begin(), traits_.fixedModes.end(),
                           [&](const RepeatModeByte& m) { return m.byte == b; });
    };
    while (byte > 1 && taken(byte)) --byte;
    return static_cast<std::uint8_t>(byte);
}

MacroBytes DeviceMacroFormat_421x::Encode(const MacroStepNode& root, const MacroRepeatSettings& settings) const {
    MacroBytes out = RepeatPair(settings).value_or(MacroBytes{});
    out.reserve(traits_.capacity);
    for (const auto& step : root.children) {
        if (out.size() + WrittenSize(step->eventType) + kEndSize > traits_.capacity) break;
        AppendEvent(out, step->eventType, step->value);
    }
    out.insert(out.end(), {MacroEventType::End, MacroEventType::Terminator});
    return out;
}

std::size_t DeviceMacroFormat_421x::EventSize(std::int32_t eventType) const { return WrittenSize(eventType); }

std::size_t DeviceMacroFormat_421x::FrameSize(const MacroRepeatSettings& settings) const {
    return (RepeatPair(settings) ? 2 : 0) + kEndSize;
}

bool DeviceMacroFormat_421x::ApplyRepeatSettings(MacroBytes& bytes, const MacroRepeatSettings& settings) const {
    const auto pair = RepeatPair(settings);
    if (bytes.size() < 4 || !pair) return false;
    if (bytes[0] == MacroEventType::Repeat) {
        bytes[1] = (*pair)[1];
        return true;
    }
    // A macro made elsewhere may lack the pair: it goes in front of the first event.
    if (bytes.size() + pair->size() > traits_.capacity) return false;
    bytes.insert(bytes.begin(), pair->begin(), pair->end());
    return true;
}

MacroStep DeviceMacroFormat_421x::DelayStep(std::int64_t milliseconds) const {
    const auto ms = static_cast<std::int32_t>(std::clamp<std::int64_t>(milliseconds, 0, kMaxDelayMs));
    return {MacroEventType::Delay, ms, DelayCaption(kMouseCaptions, ms)};
}

std::vector<MacroStep> DeviceMacroFormat_421x::MoveSteps(int x, int y) const {
    x = std::clamp(x, -128, 127), y = std::clamp(y, -128, 127);
    return {{MacroEventType::MoveXY, (x & 0xFF) << 8 | (y & 0xFF), MoveXYCaption(kMouseCaptions, x, y)}};
}

void DeviceMacroFormat_421x::AppendTerminator(MacroBytes& bytes) {
    if (bytes.empty() || bytes.back() != MacroEventType::Terminator) bytes.push_back(MacroEventType::Terminator);
}
