#include "macro/format/MouseMacroFormat.h"

namespace {

bool IsKeyCode(std::uint8_t code) { return code == MacroEventType::KeyDown || code == MacroEventType::KeyUp; }

bool IsModifierCode(std::uint8_t code) {
    return code == MacroEventType::ModifierDown || code == MacroEventType::ModifierUp;
}

}  // namespace

MacroStep ModifierStep(bool press, std::uint8_t modifierBit, const ModifierNames& names) {
    return MouseKeyOrButtonStep(press ? MacroEventType::ModifierDown : MacroEventType::ModifierUp, modifierBit, names,
                                KeyLayout::Base);
}

bool IsMouseKeyOrButtonCode(std::uint8_t code) {
    return IsKeyCode(code) || IsModifierCode(code) || IsMouseButtonCode(code);
}

MacroStep MouseKeyOrButtonStep(std::uint8_t code, std::uint8_t valueByte, const ModifierNames& names, KeyLayout layout) {
    const StepIcon icon = PressIcon(code & 0x80);
    if (IsModifierCode(code)) return {code, valueByte, NamedStepCaption(kMouseCaptions, icon, names.Of(valueByte))};
    if (IsKeyCode(code)) return {code, valueByte, NamedStepCaption(kMouseCaptions, icon, DeviceKeyName(valueByte, layout))};
    return {code, code, NamedStepCaption(kMouseCaptions, icon, MouseEventText(code))};
}

std::size_t MouseMacroFormat::EncodedSize(const MacroStepNode& root, const MacroRepeatSettings& settings) const {
    std::size_t size = FrameSize(settings);
    for (const auto& step : root.children) size += EventSize(step->eventType);
    return size;
}

std::size_t MouseMacroFormat::StepsSize(std::span<const MacroStep> steps) const {
    std::size_t size = 0;
    for (const MacroStep& step : steps) size += EventSize(step.eventType);
    return size;
}

MacroStep MouseMacroFormat::KeyStep(bool press, std::uint8_t deviceKey) const {
    return MouseKeyOrButtonStep(press ? MacroEventType::KeyDown : MacroEventType::KeyUp, deviceKey, {}, CurrentKeyLayout());
}

MacroStep MouseMacroFormat::ButtonStep(bool press, MacroMouseButton button) const {
    const std::uint8_t code = MouseButtonCode(button, press);
    return MouseKeyOrButtonStep(code, code, {}, KeyLayout::Base);
}
