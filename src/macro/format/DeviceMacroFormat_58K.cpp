#include "macro/format/DeviceMacroFormat_58K.h"

#include <algorithm>
#include <optional>

#include "core/data/MacroBytes.h"

namespace {

constexpr std::uint8_t kEndlessByte = 0xFF;
constexpr std::size_t kEndSize = 2;  // 0xFC and the checksum

bool IsValueEvent(std::uint8_t code) {
    switch (code) {
        case MacroEventType::ModifierDown: case MacroEventType::ModifierUp:
        case MacroEventType::KeyDown: case MacroEventType::KeyUp:
        case MacroEventType::MoveX: case MacroEventType::MoveY: case MacroEventType::Delay: return true;
        default: return false;
    }
}

// Bytes an event of this type writes.
std::size_t WrittenSize(std::int32_t eventType) {
    const auto code = static_cast<std::uint8_t>(eventType & 0xFF);
    if (IsValueEvent(code)) return 2;
    return IsMouseButtonCode(code) ? 1 : 0;
}

void AppendEvent(MacroBytes& out, std::int32_t eventType, std::int32_t value) {
    const auto code = static_cast<std::uint8_t>(eventType & 0xFF);
    if (IsMouseButtonCode(code)) {
        out.push_back(code);
    } else if (code == MacroEventType::Delay) {
        const int units = std::clamp(value, 0, DeviceMacroFormat_58KFamily::kMaxDelayMs) /
                          DeviceMacroFormat_58KFamily::kDelayUnitMs;
        out.insert(out.end(), {code, static_cast<std::uint8_t>(units)});
    } else if (IsValueEvent(code)) {
        out.insert(out.end(), {code, static_cast<std::uint8_t>(value & 0xFF)});
    }
}

// Bytes an event takes when read: value events and the repeat pair 2, anything else 1.
std::size_t ReadSize(std::uint8_t code) { return IsValueEvent(code) || code == MacroEventType::Repeat ? 2 : 1; }

std::optional<std::uint8_t> RepeatByte(const MacroRepeatSettings& settings, int maxCount) {
    if (settings.repeatMode == 0) return static_cast<std::uint8_t>(std::clamp(settings.count, 1, maxCount) - 1);
    if (settings.repeatMode == 1) return kEndlessByte;
    return std::nullopt;
}

std::uint8_t StopFlag(const MacroRepeatSettings& settings) { return settings.stopMode == 0 ? 1 : 0; }

}  // namespace

const DeviceMacroFormat_58KFamily MacroFormat_58K({1, 224});
const DeviceMacroFormat_58KFamily MacroFormat_58K_Driver({2, 2016});

std::size_t DeviceMacroFormat_58KFamily::ReadLength(std::span<const std::uint8_t> bytes) const {
    return traits_.lengthBytes == 1 ? bytes[1] : std::size_t{bytes[1]} << 8 | bytes[2];
}

void DeviceMacroFormat_58KFamily::WriteLength(MacroBytes& bytes, std::size_t length) const {
    if (traits_.lengthBytes == 1) {
        bytes[1] = static_cast<std::uint8_t>(length);
    } else {
        bytes[1] = static_cast<std::uint8_t>(length >> 8);
        bytes[2] = static_cast<std::uint8_t>(length & 0xFF);
    }
}

DecodedMacro DeviceMacroFormat_58KFamily::Decode(std::span<const std::uint8_t> bytes,
                                                 const MacroRepeatSettings& current, const ModifierNames& names) const {
    DecodedMacro out;
    out.settings = current;
    if (bytes.empty()) return out;
    out.settings.stopMode = bytes[0] == 1 ? 0 : 1;
    out.stopRead = true;
    if (bytes.size() < HeaderSize()) return out;
    const KeyLayout layout = CurrentKeyLayout();
    // The events end where the checksum stands; a length past the bytes is cut at their end.
    const std::size_t end = std::min(bytes.size(), traits_.lengthBytes + ReadLength(bytes));
    for (std::size_t position = HeaderSize(); position < end;) {
        const std::uint8_t code = bytes[position];
        const std::size_t size = ReadSize(code);
        if (size > end - position) break;
        const std::uint8_t value = size == 2 ? bytes[position + 1] : code;
        if (code == MacroEventType::Repeat) {
            out.settings.repeatMode = value == kEndlessByte ? 1 : 0;
            if (value != kEndlessByte) out.settings.count = value + 1;
            out.repeatRead = true;
        } else if (IsMouseKeyOrButtonCode(code)) {
            AppendStep(*out.root, MouseKeyOrButtonStep(code, value, names, layout));
        } else if (code == MacroEventType::Delay) {
            const int ms = value * kDelayUnitMs;
            AppendStep(*out.root, {code, ms, DelayCaption(kMouseCaptions, ms)});
        } else if (code == MacroEventType::MoveX || code == MacroEventType::MoveY) {
            const int axis = static_cast<std::int8_t>(value);
            AppendStep(*out.root, {code, axis, MoveAxisCaption(kMouseCaptions, code == MacroEventType::MoveX ? L'X' : L'Y', axis)});
        }
        position += size;
    }
    return out;
}

MacroBytes DeviceMacroFormat_58KFamily::Encode(const MacroStepNode& root, const MacroRepeatSettings& settings) const {
    MacroBytes out(HeaderSize(), 0);
    out.reserve(traits_.capacity);
    out[0] = StopFlag(settings);
    if (const auto repeat = RepeatByte(settings, MaxRepeatCount())) out.insert(out.end(), {MacroEventType::Repeat, *repeat});
    for (const auto& step : root.children) {
        if (out.size() + WrittenSize(step->eventType) + kEndSize > traits_.capacity) break;
        AppendEvent(out, step->eventType, step->value);
    }
    out.push_back(MacroEventType::End);
    WriteLength(out, out.size() + 1 - HeaderSize());
    out.push_back(MacroChecksum(out));
    return out;
}

std::size_t DeviceMacroFormat_58KFamily::EventSize(std::int32_t eventType) const { return WrittenSize(eventType); }

std::size_t DeviceMacroFormat_58KFamily::FrameSize(const MacroRepeatSettings& settings) const {
    return HeaderSize() + (RepeatByte(settings, MaxRepeatCount()) ? 2 : 0) + kEndSize;
}

bool DeviceMacroFormat_58KFamily::ApplyRepeatSettings(MacroBytes& bytes, const MacroRepeatSettings& settings) const {
    if (bytes.size() < 5) return false;
    // The checksum's place comes from the length field: stored entries may carry padding after it.
    std::size_t checksumAt = traits_.lengthBytes + ReadLength(bytes);
    const std::size_t pairAt = HeaderSize();
    if (checksumAt < pairAt || checksumAt >= bytes.size()) return false;
    const auto repeat = RepeatByte(settings, MaxRepeatCount());
    const bool hasPair = bytes[pairAt] == MacroEventType::Repeat && pairAt + 1 < checksumAt;
    if (repeat && !hasPair && checksumAt + 1 + 2 > traits_.capacity) return false;

    bytes[0] = StopFlag(settings);
    if (repeat && hasPair) {
        bytes[pairAt + 1] = *repeat;
    } else if (repeat) {
        // A macro made elsewhere may lack the pair: it goes before the first event.
        bytes.resize(checksumAt + 1);
        bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pairAt), {MacroEventType::Repeat, *repeat});
        checksumAt += 2;
        WriteLength(bytes, checksumAt - traits_.lengthBytes);
    }
    bytes[checksumAt] = MacroChecksum(std::span<const std::uint8_t>(bytes).first(checksumAt));
    return true;
}

MacroStep DeviceMacroFormat_58KFamily::DelayStep(std::int64_t milliseconds) const {
    const auto units = static_cast<std::int32_t>(std::clamp<std::int64_t>(milliseconds, 0, kMaxDelayMs) / kDelayUnitMs);
    const std::int32_t ms = units * kDelayUnitMs;
    return {MacroEventType::Delay, ms, DelayCaption(kMouseCaptions, ms)};
}

std::vector<MacroStep> DeviceMacroFormat_58KFamily::MoveSteps(int x, int y) const {
    x = std::clamp(x, -128, 127), y = std::clamp(y, -128, 127);
    return {{MacroEventType::MoveX, x, MoveAxisCaption(kMouseCaptions, L'X', x)},
            {MacroEventType::MoveY, y, MoveAxisCaption(kMouseCaptions, L'Y', y)}};
}
