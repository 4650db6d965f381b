#include "assign/ButtonCodes421x.h"

namespace {

std::uint8_t Byte(std::uint32_t value, int shift) { return static_cast<std::uint8_t>((value >> shift) & 0xFF); }

}  // namespace

ButtonCode421x CodeFromItemValue(std::uint32_t value) {
    return {Byte(value, 24), Byte(value, 16), Byte(value, 8), Byte(value, 0)};
}

ButtonCode421x MouseFunctionCode(std::uint32_t value) { return {kMouseFunctionType, Byte(value, 8), Byte(value, 0), 0}; }

ButtonCode421x KeyboardKeyCode(std::uint8_t modifiers, int capturedKey) {
    const auto key = static_cast<std::uint32_t>(capturedKey);
    return {kKeyboardKeyType, modifiers, Byte(key, 8), Byte(key, 0)};
}

ButtonCode421x FireKeyCode(const FireKeySetting& key, bool continueFlag) {
    // The count has the low four bits; bit 4 marks the code, bit 7 the continue flag.
    std::uint8_t countByte = static_cast<std::uint8_t>((key.fireCount & 0x0F) | 0x10);
    countByte = continueFlag ? static_cast<std::uint8_t>(countByte | 0x80) : static_cast<std::uint8_t>(countByte & 0x7F);
    const auto time = static_cast<std::uint32_t>(key.fireTime);
    return {kFireKeyType, countByte, Byte(time, 8), Byte(time, 0)};
}

ButtonCode421x MacroCode(int slot) {
    const auto value = static_cast<std::uint32_t>(slot);
    return {kMacroType, Byte(value, 8), Byte(value, 0), 0};
}

int MacroSlotOf(const ButtonCode421x& code) { return code[1] * 256 + code[2]; }

std::optional<ButtonCode421x> FireMacroCode(int pick, bool keepLeft, int parameter, FireMacroPresets presets,
                                            bool sevenVariant) {
    if (pick < 0 || pick > 6) return std::nullopt;
    const int keep = keepLeft ? 16 : 0;
    const auto last = Byte(static_cast<std::uint32_t>(parameter), 0);
    int preset = pick, variant = 1;
    if (presets == FireMacroPresets::BySevenVariant && pick >= 5) {
        preset = pick == 5 ? 5 : 7;
        variant = sevenVariant ? 1 : (pick == 5 ? 2 : 3);
    }
    return ButtonCode421x{kFireMacroType, static_cast<std::uint8_t>(preset + keep), static_cast<std::uint8_t>(variant),
                          last};
}

ButtonCode421x UnboundMacroCode(int table) { return table == 0 ? ButtonCode421x{0, 0, 0, 0} : ButtonCode421x{0, 1, 1, 0}; }

std::pair<int, int> LeftClickBytes(std::uint32_t specialValue) { return {Byte(specialValue, 16), Byte(specialValue, 8)}; }

bool IsLeftClickCode(const ButtonCode421x& code, bool profileTwo, std::uint32_t specialValue) {
    if (code[0] == kMouseFunctionType && code[1] == kLeftButtonBit) return true;
    const auto [b1, b2] = LeftClickBytes(specialValue);
    return profileTwo && code[0] == kMacroType && code[1] == b1 && code[2] == b2;
}

bool OtherButtonClicksLeft(std::span<const ButtonEntry421x> table, int buttonIndex, bool profileTwo,
                           std::uint32_t specialValue) {
    for (const ButtonEntry421x& entry : table)
        if (entry.index != buttonIndex && IsLeftClickCode(entry.code, profileTwo, specialValue)) return true;
    return false;
}

int CountMacroButtons(std::span<const std::vector<ButtonEntry421x>> tables, int slot) {
    int count = 0;
    for (const auto& table : tables)
        for (const ButtonEntry421x& entry : table)
            if (entry.code[0] == kMacroType && MacroSlotOf(entry.code) == slot) ++count;
    return count;
}
