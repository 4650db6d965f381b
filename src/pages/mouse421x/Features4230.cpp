#include "pages/mouse421x/Features4230.h"

#include "core/access/DeviceAccess421x.h"
#include "core/device/DLLFunctionManager.h"

Features4230::Features4230() : keySwitchModes_(DeviceSettings_4230) {}

void Features4230::Load() {
    DeviceAccess_4230.ReadComboKeys();
    DLLFunctionManager::GetInstance()->Chip4230().Device_Get_Increased_Random_Time(&DeviceSettings_4230.randomTime);
}

void Features4230::Refresh(const PageControls421x& page) {
    keySwitchModes_.Refresh(page);
    RefreshRandomTime(page);
}

void Features4230::RefreshRandomTime(const PageControls421x& page) const {
    CControlUI* edit = page.Find(L"random_time_edit_@");
    auto* box = page.As<CCheckBoxUI>(L"CheckBoxUI", L"random_time_check_@");
    if (!edit || !box) return;
    const int time = DeviceSettings_4230.randomTime;
    box->PutChecked(time != 0, false);
    edit->PutEnabled(time != 0);
    if (time != 0) edit->PutText(std::to_wstring(time));
}

bool Features4230::Execute(int code) {
    if (code == KeySwitchModes4230::kCommand) {
        keySwitchModes_.Write();
        return true;
    }
    if (code == kRandomTimeCommand) {
        DLLFunctionManager::GetInstance()->Chip4230().Device_Set_Increased_Random_Time(DeviceSettings_4230.randomTime);
        return true;
    }
    return false;
}
