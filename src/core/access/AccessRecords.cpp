#include "core/access/AccessRecords.h"

int ButtonCount_58K = 0;
int ButtonCount_58K_Driver = 0;

int FireMacroParameter_4217 = 0;
int FireMacroParameter_4219 = 0;
int FireMacroParameter_4230 = 0;

std::array<std::optional<KeyboardComboBytes>, 2> ComboBytesAsRead_832;

void ForgetComboBytesAsRead_832() {
    for (auto& bytes : ComboBytesAsRead_832) bytes.reset();
}
