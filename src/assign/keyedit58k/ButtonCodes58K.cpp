#include "assign/keyedit58k/ButtonCodes58K.h"

namespace {

std::uint8_t Byte(std::uint32_t value, int shift) { return static_cast<std::uint8_t>((value >> shift) & 0xFF); }

}  // namespace

ButtonCode58K MouseFunctionCode58K(std::uint32_t value) { return {kMouseFunctionType58K, Byte(value, 8), Byte(value, 0)}; }

ButtonCode58K ItemCode58K(std::uint32_t value) { return {Byte(value, 16), Byte(value, 8), Byte(value, 0)}; }

ButtonCode58K ConsumerCode58K(std::uint32_t value) { return {kConsumerType58K, Byte(value, 8), Byte(value, 0)}; }

ButtonCode58K KeyboardKeyCode58K(std::uint8_t modifiers, int capturedKey) {
    const auto key = static_cast<std::uint32_t>(capturedKey & 0xFF);
    return {kKeyboardKeyType58K, modifiers, Byte(key, 0)};
}

ButtonCode58K MacroCode58K(int address, std::span<const std::uint8_t> macroBytes) {
    const bool stops = !macroBytes.empty() && macroBytes[0] == kMacroStopFlag58K;
    const auto at = static_cast<std::uint32_t>(address);
    return {stops ? kStopMacroType58K : kMacroType58K, Byte(at, 8), Byte(at, 0)};
}

bool IsMacroCode58K(const ButtonCode58K& code) { return code[0] == kMacroType58K || code[0] == kStopMacroType58K; }

int MacroAddressOf58K(const ButtonCode58K& code) { return code[1] * 256 + code[2]; }

int CountMacroButtons58K(std::span<const std::vector<ButtonEntry58K>> tables, int address) {
    int count = 0;
    for (const std::vector<ButtonEntry58K>& table : tables)
        for (const ButtonEntry58K& entry : table)
            if (IsMacroCode58K(entry.code) && MacroAddressOf58K(entry.code) == address) ++count;
    return count;
}

bool OtherButtonClicksLeft58K(std::span<const ButtonEntry58K> table, int buttonIndex) {
    for (const ButtonEntry58K& entry : table)
        if (entry.index != buttonIndex && entry.code[0] == kMouseFunctionType58K && entry.code[1] == kLeftButton58K)
            return true;
    return false;
}
