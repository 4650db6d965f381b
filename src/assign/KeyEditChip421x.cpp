#include "assign/KeyEditChip421x.h"

#include "core/data/DeviceSettings.h"
#include "core/access/ButtonCodeText.h"
#include "core/device/DLLFunctionManager.h"

namespace {

std::uint32_t LeftClick4217(const DeviceSettings421x& record) {
    return record.uartLedVariant != 0 ? 0x100122FFu : 0x100710FFu;
}
std::uint32_t LeftClick4219(const DeviceSettings421x&) { return 0x1006A0FFu; }
std::uint32_t LeftClick4230(const DeviceSettings421x&) { return 0x100130FFu; }

// The LED-strip variant of the 4217 has presets 5 and 6 of its own.
FireMacroPresets Presets4217(const DeviceSettings421x& record) {
    return record.uartLedVariant != 0 ? FireMacroPresets::AsGiven : FireMacroPresets::BySevenVariant;
}
FireMacroPresets Presets4219(const DeviceSettings421x&) { return FireMacroPresets::BySevenVariant; }
FireMacroPresets Presets4230(const DeviceSettings421x&) { return FireMacroPresets::AsGiven; }

const ChipExports421x& ChipExports4217() { return DLLFunctionManager::GetInstance()->Chip4217(); }
const ChipExports421x& ChipExports4219() { return DLLFunctionManager::GetInstance()->Chip4219(); }
const ChipExports421x& ChipExports4230() { return DLLFunctionManager::GetInstance()->Chip4230(); }

int SendLedModes4217(const std::array<std::uint8_t, 8>& modes) {
    return DLLFunctionManager::GetInstance()->Chip4217().Devcie_Set_Led_Mode_Data(modes.data());
}

}  // namespace

const KeyEditChip421x kKeyEdit4217{
    .suffix = L"4217",
    .className = L"KeyEdit_4217",
    .layout = L"XML\\KeyEdit_4217.xml",
    .record = DeviceSettings_4217,
    .access = DeviceAccess_4217,
    .exports = ChipExports4217,
    .macroChip = MacroChip::Mouse4217,
    .writeButton = WriteButtonCallback_4217,
    .codeText = ButtonCodeText_4217,
    .fireMacroParameter = FireMacroParameter_4217,
    .leftClickValue = LeftClick4217,
    .fireMacroPresets = Presets4217,
    .fireTabNeedsSection = true,
    .sendLedModes = SendLedModes4217,
    .traceNotifications = true,
};

const KeyEditChip421x kKeyEdit4219{
    .suffix = L"4219",
    .className = L"KeyEdit_4219",
    .layout = L"XML\\KeyEdit_4219.xml",
    .record = DeviceSettings_4219,
    .access = DeviceAccess_4219,
    .exports = ChipExports4219,
    .macroChip = MacroChip::Mouse4219,
    .writeButton = WriteButtonCallback_4219,
    .codeText = ButtonCodeText_4219,
    .fireMacroParameter = FireMacroParameter_4219,
    .leftClickValue = LeftClick4219,
    .fireMacroPresets = Presets4219,
    .fireTabNeedsSection = true,
    .sendLedModes = nullptr,
    .traceNotifications = false,
};

const KeyEditChip421x kKeyEdit4230{
    .suffix = L"4230",
    .className = L"KeyEdit_4230",
    .layout = L"XML\\KeyEdit_4230.xml",
    .record = DeviceSettings_4230,
    .access = DeviceAccess_4230,
    .exports = ChipExports4230,
    .macroChip = MacroChip::Mouse4230,
    .writeButton = WriteButtonCallback_4230,
    .codeText = ButtonCodeText_4230,
    .fireMacroParameter = FireMacroParameter_4230,
    .leftClickValue = LeftClick4230,
    .fireMacroPresets = Presets4230,
    .fireTabNeedsSection = false,
    .sendLedModes = nullptr,
    .traceNotifications = false,
};

int EditedTable(const DeviceSettings421x& record) {
    if (record.buttonTableCount == 2) return record.keyMode == 0 ? 0 : 1;
    return record.keyMode >= 0 && record.keyMode < record.buttonTableCount ? record.keyMode : -1;
}
