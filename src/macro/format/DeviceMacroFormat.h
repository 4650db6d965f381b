#pragma once
// What every device macro format offers the macro pages: bytes to steps and back within the
// chip's capacity, the real encoded size of steps about to be added, the repeat settings written
// into stored bytes, and the steps the recorders and inserters make.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "macro/format/MacroEventType.h"
#include "macro/format/MacroFormatTypes.h"
#include "macro/format/StepCaptions.h"

using MacroBytes = std::vector<std::uint8_t>;

class DeviceMacroFormat {
public:
    virtual ~DeviceMacroFormat() = default;

    // The steps and settings of a macro's bytes. Every read is bounded by the bytes: an event cut
    // off at the end is dropped, and a malformed macro gives the steps read before the fault.
    // `current` is what the page shows now; parts the bytes lack keep those values.
    virtual DecodedMacro Decode(std::span<const std::uint8_t> bytes, const MacroRepeatSettings& current,
                                const ModifierNames& names = {}) const = 0;
    // The bytes of the root's children and the settings. Steps that would take the macro past the
    // capacity are left out whole; the end (and the checksum) always stands.
    virtual MacroBytes Encode(const MacroStepNode& root, const MacroRepeatSettings& settings) const = 0;
    // Bytes Encode would write with no capacity limit.
    virtual std::size_t EncodedSize(const MacroStepNode& root, const MacroRepeatSettings& settings) const = 0;
    // Bytes the steps add to a macro (0 for steps this format does not write).
    virtual std::size_t StepsSize(std::span<const MacroStep> steps) const = 0;
    // Writes the settings into stored bytes, leaving the events as they are; false (bytes unchanged)
    // when the bytes are too short to be a macro of this format or the result would not fit.
    virtual bool ApplyRepeatSettings(MacroBytes& bytes, const MacroRepeatSettings& settings) const = 0;

    // Steps of the recorders, dialogs and inserters, in this format's codes, values and captions.
    // Delays are clamped to the format's delay field (and the 58K family's 8 ms unit).
    virtual MacroStep DelayStep(std::int64_t milliseconds) const = 0;
    virtual std::vector<MacroStep> MoveSteps(int x, int y) const = 0;
    virtual MacroStep KeyStep(bool press, std::uint8_t deviceKey) const = 0;
    virtual MacroStep ButtonStep(bool press, MacroMouseButton button) const = 0;

    // Bytes of the data field the macro must fit in.
    virtual std::size_t Capacity() const = 0;
    // The largest count of repeat mode 0.
    virtual int MaxRepeatCount() const = 0;

    // True when the macro with the steps added still fits the capacity.
    bool Fits(const MacroStepNode& root, const MacroRepeatSettings& settings, std::span<const MacroStep> added) const {
        return EncodedSize(root, settings) + StepsSize(added) <= Capacity();
    }
    // The page's count-edit text as the count of repeat mode 0.
    int RepeatCount(std::wstring_view countText) const { return RepeatCountFromText(countText, MaxRepeatCount()); }
};

// Appends a step as the root's last child (level 0) with its event type and value.
MacroStepNode& AppendStep(MacroStepNode& root, MacroStep step);
// The root's children as steps, first to last.
std::vector<MacroStep> StepsOf(const MacroStepNode& root);
