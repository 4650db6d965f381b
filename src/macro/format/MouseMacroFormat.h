#pragma once
// What the mouse chips' formats (421x and 58K family) share: key, modifier and button steps with
// their codes, values and captions, and sizes counted event by event.
#include <cstdint>

#include "core/keys/KeyCodes.h"
#include "macro/format/DeviceMacroFormat.h"

MacroStep ModifierStep(bool press, std::uint8_t modifierBit, const ModifierNames& names = {});
// Whether the code is a key, modifier or button event, and the step such an event decodes to (its
// code and value byte; a button's value is its code), key names in the given layout.
bool IsMouseKeyOrButtonCode(std::uint8_t code);
MacroStep MouseKeyOrButtonStep(std::uint8_t code, std::uint8_t valueByte, const ModifierNames& names, KeyLayout layout);

class MouseMacroFormat : public DeviceMacroFormat {
public:
    std::size_t EncodedSize(const MacroStepNode& root, const MacroRepeatSettings& settings) const final;
    std::size_t StepsSize(std::span<const MacroStep> steps) const final;
    MacroStep KeyStep(bool press, std::uint8_t deviceKey) const final;
    MacroStep ButtonStep(bool press, MacroMouseButton button) const final;

protected:
    // Bytes one step of this event type writes (0 for a type the format does not write).
    virtual std::size_t EventSize(std::int32_t eventType) const = 0;
    // Bytes around the events: header, repeat pair, end.
    virtual std::size_t FrameSize(const MacroRepeatSettings& settings) const = 0;
};
