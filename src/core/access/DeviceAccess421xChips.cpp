// The three 421x chips: their descriptors and the LED and combination-key wrappers in which they
// really differ.
#include "core/access/DeviceAccess421x.h"

#include "core/device/DLLFunctionManager.h"

namespace {

const Exports4217& Dll4217() { return DLLFunctionManager::GetInstance()->Chip4217(); }
const Exports4219& Dll4219() { return DLLFunctionManager::GetInstance()->Chip4219(); }
const Exports4230& Dll4230() { return DLLFunctionManager::GetInstance()->Chip4230(); }

const Access421xChip kAccess4217{DeviceSettings_4217, []() -> const ChipExports421x& { return Dll4217(); },
                                 18, 256, 224};
const Access421xChip kAccess4219{DeviceSettings_4219, []() -> const ChipExports421x& { return Dll4219(); },
                                 18, 256, 224};
const Access421xChip kAccess4230{DeviceSettings_4230, []() -> const ChipExports421x& { return Dll4230(); },
                                 16, 488, 488};

// The 4219 and 4230 take the mode only when the device gave it.
template <class Exports>
bool ReadBreathMode(const Exports& dll, DeviceSettings421x& record) {
    int mode = 0;
    if (dll.Device_Get_LED_Breath_Mode(&mode) != 0) return false;
    record.ledBreathMode = mode;
    return true;
}

int ColourModeFlag(const UiString& colourMode) { return UiEqualsNoCase(colourMode, L"RGB") ? 0 : 1; }

constexpr int kLedRecords = 32;

}  // namespace

const DeviceAccess4217 DeviceAccess_4217{kAccess4217};
const DeviceAccess4219 DeviceAccess_4219{kAccess4219};
const DeviceAccess4230 DeviceAccess_4230{kAccess4230};

bool DeviceAccess4217::ReadLedSettings() const {
    DeviceSettings421x& record = Record();
    const Exports4217& dll = Dll4217();
    int speed = 0, light = 0;
    const bool rateRead = dll.Device_Get_LED_Breath_Rate(&speed, &light) == 0;
    record.ledBreathRate = {rateRead ? speed : 0, rateRead ? light : 0};
    int mode = 0;
    record.ledBreathMode = dll.Device_Get_LED_Breath_Mode(&mode) == 0 ? mode : 0;
    if (record.uartLedVariant == 0) return true;
    for (int r = 0; r < kLedRecords; ++r) {
        LedRecord led;
        BYTE a = 0, b = 0, c = 0;
        if (dll.Devcie_Get_Uart_Led_Data(r, &a, &b, &c) == 0) led.data = {a, b, c};
        record.ledRecords.push_back(led);
    }
    int power = 0;
    if (dll.Devcie_Get_LED_Power(&power) == 0) record.ledPower = power == 0 ? 1 : 0;
    return true;
}

bool DeviceAccess4217::WriteLedSettings() const {
    const DeviceSettings421x& record = Record();
    const Exports4217& dll = Dll4217();
    bool ok = true;
    if (record.uartLedVariant == 0)
        ok = dll.Device_Set_LED_Breath_Rate(record.ledBreathRate[0], record.ledBreathRate[1]) == 0;
    return dll.Device_Set_LED_Breath_Mode(record.ledBreathMode) == 0 && ok;
}

bool DeviceAccess4217::WriteUartLed(int index) const {
    const LedRecord* led = ElementAt(Record().ledRecords, index);
    return led && Dll4217().Devcie_Set_Uart_Led_Data(index, led->data[0], led->data[1], led->data[2]) == 0;
}

bool DeviceAccess4219::ReadLedSettings() const {
    const Exports4219& dll = Dll4219();
    int value = 0;
    if (dll.Device_Get_LED_Breath_Rate(&value) != 0) return false;
    Record().ledBreathRate[0] = value;
    return ReadBreathMode(dll, Record());
}

bool DeviceAccess4219::WriteLedSettings() const {
    const Exports4219& dll = Dll4219();
    const bool ok = dll.Device_Set_LED_Breath_Rate(Record().ledBreathRate[0]) == 0;
    return dll.Device_Set_LED_Breath_Mode(Record().ledBreathMode) == 0 && ok;
}

bool DeviceAccess4230::ReadLedSettings(const UiString& colourMode) const {
    const Exports4230& dll = Dll4230();
    int a = 0, b = 0;
    if (dll.Device_Get_LED_Breath_Rate(&a, &b, ColourModeFlag(colourMode)) != 0) return false;
    Record().ledBreathRate = {a, b};
    return ReadBreathMode(dll, Record());
}

bool DeviceAccess4230::WriteLedSettings(const UiString& colourMode) const {
    const Exports4230& dll = Dll4230();
    const auto& rate = Record().ledBreathRate;
    const bool ok = dll.Device_Set_LED_Breath_Rate(rate[0], rate[1], ColourModeFlag(colourMode)) == 0;
    return dll.Device_Set_LED_Breath_Mode(Record().ledBreathMode) == 0 && ok;
}

namespace {
constexpr int kComboSlots[2] = {2, 4};
}

bool DeviceAccess4230::ReadComboKeys() const {
    bool ok = true;
    for (std::size_t i = 0; i < 2; ++i) {
        auto& c = Record().comboKeys[i];
        ok = Dll4230().Devcie_Get_Combo_Key(kComboSlots[i], &c[0], &c[1], &c[2], &c[3]) == 0 && ok;
    }
    return ok;
}

bool DeviceAccess4230::WriteComboKeys() const {
    bool ok = true;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& c = Record().comboKeys[i];
        ok = Dll4230().Devcie_Set_Combo_Key(kComboSlots[i], c[0], c[1], c[2], c[3]) == 0 && ok;
    }
    return ok;
}
