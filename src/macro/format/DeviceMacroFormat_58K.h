#pragma once
// The 58K family's device macro format: stop flag, length field, repeat pair, events, 0xFC and a
// checksum. The length counts the bytes after the length field, the checksum's included; the
// checksum covers every byte from offset 1 to the one before it. The 58K has a one-byte length,
// the 58K_Driver a two-byte one (high byte first) and a larger data field.
#include <span>

#include "macro/format/MouseMacroFormat.h"

struct MacroChip58KTraits {
    std::size_t lengthBytes;  // 1 or 2
    std::size_t capacity;     // data field of the chip's macro record and device buffer
};

class DeviceMacroFormat_58KFamily final : public MouseMacroFormat {
public:
    static constexpr int kDelayUnitMs = 8;
    static constexpr int kMaxDelayMs = 255 * kDelayUnitMs;  // one byte of 8 ms units

    explicit constexpr DeviceMacroFormat_58KFamily(const MacroChip58KTraits& traits) : traits_(traits) {}

    DecodedMacro Decode(std::span<const std::uint8_t> bytes, const MacroRepeatSettings& current,
                        const ModifierNames& names = {}) const override;
    MacroBytes Encode(const MacroStepNode& root, const MacroRepeatSettings& settings) const override;
    // Writes the stop flag, sets the repeat pair after the length field (inserting it when the
    // macro has none) and recomputes the checksum at the place the length field names.
    bool ApplyRepeatSettings(MacroBytes& bytes, const MacroRepeatSettings& settings) const override;

    // A delay in whole 8 ms units, 0 to 2040 ms, as the device will play it.
    MacroStep DelayStep(std::int64_t milliseconds) const override;
    // A MoveX and a MoveY step, each clamped to -128..127.
    std::vector<MacroStep> MoveSteps(int x, int y) const override;

    std::size_t Capacity() const override { return traits_.capacity; }
    int MaxRepeatCount() const override { return 255; }

    std::size_t LengthBytes() const { return traits_.lengthBytes; }

protected:
    std::size_t EventSize(std::int32_t eventType) const override;
    std::size_t FrameSize(const MacroRepeatSettings& settings) const override;

private:
    std::size_t HeaderSize() const { return 1 + traits_.lengthBytes; }
    std::size_t ReadLength(std::span<const std::uint8_t> bytes) const;
    void WriteLength(MacroBytes& bytes, std::size_t length) const;

    MacroChip58KTraits traits_;
};

extern const DeviceMacroFormat_58KFamily MacroFormat_58K, MacroFormat_58K_Driver;
