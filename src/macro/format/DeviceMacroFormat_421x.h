#pragma once
// The 421x chips' device macro format: an optional repeat pair (0xFD and the repeat byte), the
// events back to back, then 0xFC 0x00. No header, no length, no checksum. The 4217, 4219 and 4230
// differ in capacity and in the repeat modes their repeat byte holds.
#include <optional>
#include <span>

#include "macro/format/MouseMacroFormat.h"

// A repeat mode with a fixed repeat byte (mode 0 stores the count instead).
struct RepeatModeByte {
    int mode;
    std::uint8_t byte;
};

struct MacroChip421xTraits {
    std::size_t capacity;                      // data field of the chip's macro record
    std::span<const RepeatModeByte> fixedModes;
    std::optional<int> modeWithoutPair;        // repeat mode a macro without a repeat pair shows
};

class DeviceMacroFormat_421x final : public MouseMacroFormat {
public:
    static constexpr int kMaxDelayMs = 65535;  // 16-bit field

    explicit constexpr DeviceMacroFormat_421x(const MacroChip421xTraits& traits) : traits_(traits) {}

    DecodedMacro Decode(std::span<const std::uint8_t> bytes, const MacroRepeatSettings& current,
                        const ModifierNames& names = {}) const override;
    MacroBytes Encode(const MacroStepNode& root, const MacroRepeatSettings& settings) const override;
    // Sets the repeat pair at the start, inserting it when the macro has none; a mode without a
    // pair leaves the bytes as they are.
    bool ApplyRepeatSettings(MacroBytes& bytes, const MacroRepeatSettings& settings) const override;

    MacroStep DelayStep(std::int64_t milliseconds) const override;
    // One MoveXY step: value = X byte * 256 + Y byte (two's complement), X and Y clamped to -128..127.
    std::vector<MacroStep> MoveSteps(int x, int y) const override;

    std::size_t Capacity() const override { return traits_.capacity; }
    int MaxRepeatCount() const override { return 255; }

    // Appends the closing 0 when the bytes are empty or end in another byte.
    static void AppendTerminator(MacroBytes& bytes);

protected:
    std::size_t EventSize(std::int32_t eventType) const override;
    std::size_t FrameSize(const MacroRepeatSettings& settings) const override;

private:
    std::optional<MacroBytes> RepeatPair(const MacroRepeatSettings& settings) const;
    std::uint8_t CountByte(int count) const;

    MacroChip421xTraits traits_;
};

extern const DeviceMacroFormat_421x MacroFormat_4217, MacroFormat_4219, MacroFormat_4230;
