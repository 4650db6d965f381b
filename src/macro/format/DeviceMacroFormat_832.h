#pragma once
// The keyboard's device macro format: an optional repeat header, the events, then 0x06, at most
// 144 bytes (the data field of the keyboard's macro record and device slot). A pointer move is one
// event of X and Y shown as two step nodes of the same type, X first.
#include <span>

#include "macro/format/DeviceMacroFormat.h"

class DeviceMacroFormat_832 final : public DeviceMacroFormat {
public:
    static constexpr std::size_t kCapacity = 144;
    static constexpr int kMaxDelayMs = 65535;  // 16-bit field

    DecodedMacro Decode(std::span<const std::uint8_t> bytes, const MacroRepeatSettings& current,
                        const ModifierNames& names = {}) const override;
    // A move node takes the next node as its Y only when that one is a move too; otherwise Y is 0.
    MacroBytes Encode(const MacroStepNode& root, const MacroRepeatSettings& settings) const override;
    std::size_t EncodedSize(const MacroStepNode& root, const MacroRepeatSettings& settings) const override;
    std::size_t StepsSize(std::span<const MacroStep> steps) const override;
    // Replaces the repeat header (or puts one in front of the events).
    bool ApplyRepeatSettings(MacroBytes& bytes, const MacroRepeatSettings& settings) const override;

    MacroStep DelayStep(std::int64_t milliseconds) const override;
    // Two move steps, X then Y, each clamped to -128..127.
    std::vector<MacroStep> MoveSteps(int x, int y) const override;
    MacroStep KeyStep(bool press, std::uint8_t deviceKey) const override;
    MacroStep ButtonStep(bool press, MacroMouseButton button) const override;

    std::size_t Capacity() const override { return kCapacity; }
    // Count n is stored as n - 1, and 0xFF belongs to the other headers.
    int MaxRepeatCount() const override { return 254; }
};

extern const DeviceMacroFormat_832 MacroFormat_832;
