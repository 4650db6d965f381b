#pragma once
// Event codes of the device macro formats: the first byte of an event, which is also the event
// type of its step node.
#include <cstdint>

// The mouse chips' codes (421x and 58K family).
namespace MacroEventType {
inline constexpr std::uint8_t ModifierDown = 0x81, ModifierUp = 0x01;
inline constexpr std::uint8_t KeyDown = 0x82, KeyUp = 0x02;
inline constexpr std::uint8_t LeftButtonDown = 0xA1, LeftButtonUp = 0x21;
inline constexpr std::uint8_t RightButtonDown = 0xA2, RightButtonUp = 0x22;
inline constexpr std::uint8_t MiddleButtonDown = 0xA4, MiddleButtonUp = 0x24;
inline constexpr std::uint8_t Button4Down = 0xA8, Button4Up = 0x28;
inline constexpr std::uint8_t Button5Down = 0xB0, Button5Up = 0x30;
inline constexpr std::uint8_t Delay = 0xFE;
inline constexpr std::uint8_t MoveXY = 0x04;             // 421x: X and Y in one event
inline constexpr std::uint8_t MoveX = 0xFB, MoveY = 0xFA;  // 58K family: one event per axis
inline constexpr std::uint8_t Repeat = 0xFD;
inline constexpr std::uint8_t End = 0xFC;
inline constexpr std::uint8_t Terminator = 0x00;         // closes a 421x macro after End
}  // namespace MacroEventType

// The keyboard's codes.
namespace KeyboardMacroEvent {
inline constexpr std::uint8_t KeyDown = 0x81, KeyUp = 0x01;
inline constexpr std::uint8_t ButtonDown = 0x82, ButtonUp = 0x02;  // followed by a button bit
inline constexpr std::uint8_t Move = 0x03;    // X and Y; two step nodes of this type
inline constexpr std::uint8_t Delay = 0x04;
inline constexpr std::uint8_t RepeatCount = 0x05, RepeatStop = 0x07, RepeatContinue = 0x08;
inline constexpr std::uint8_t End = 0x06;
}  // namespace KeyboardMacroEvent

// The five mouse buttons, in the order of their codes and bits.
enum class MacroMouseButton { Left, Right, Middle, Fourth, Fifth };

// Press or release code of a mouse chip's button event: 0x21, 0x22, 0x24, 0x28, 0x30, with 0x80 for a press.
inline constexpr std::uint8_t MouseButtonCode(MacroMouseButton button, bool press) {
    const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(button));
    return static_cast<std::uint8_t>(0x20 | bit | (press ? 0x80 : 0x00));
}
// The keyboard's button bit: 1, 2, 4, 8, 16.
inline constexpr unsigned KeyboardButtonBit(MacroMouseButton button) { return 1u << static_cast<unsigned>(button); }

// One of the ten button codes of the mouse chips.
inline constexpr bool IsMouseButtonCode(std::uint8_t code) {
    switch (code & 0x7F) {
        case 0x21: case 0x22: case 0x24: case 0x28: case 0x30: return true;
        default: return false;
    }
}
