#include "core/shell/HiddenConfig.h"

#include "toolkit/UiToolkit.h"

#include <cwchar>
#include <optional>

int PollDefaultStage_58K = 2;
int PollInterval_58K = 1000;
int PollEnabled_58K = 0;
DeviceIds421x DeviceIds_421x;

namespace {

// The control's text, a text id resolved first; nothing when the layout lacks the control.
std::optional<UiString> HiddenText(const CPaintManagerUI& manager, const wchar_t* name) {
    CControlUI* control = manager.LookupControlByName(name);
    if (!control) return std::nullopt;
    return UiResourceStore::LanguageTextById(control->FetchText());
}

void ReadNumber(const CPaintManagerUI& manager, const wchar_t* name, int& value) {
    if (auto text = HiddenText(manager, name)) value = DecimalTextValue(*text);
}

}  // namespace

int DecimalTextValue(const UiString& text) {
    return _wtoi(text.c_str());
}

int TrueFlagValue(const UiString& text) {
    return text == L"TRUE" ? 1 : 0;
}

void ReadPollSettings(const CPaintManagerUI& manager) {
    ReadNumber(manager, L"default_cpi_58K", PollDefaultStage_58K);
    ReadNumber(manager, L"check_cpi_time_58K", PollInterval_58K);
    if (auto text = HiddenText(manager, L"is_check_cpi_58K")) PollEnabled_58K = TrueFlagValue(*text);
}

void ReadDeviceIds(const CPaintManagerUI& manager) {
    ReadNumber(manager, L"pid_4217", DeviceIds_421x.chip4217.product);
    ReadNumber(manager, L"vid_4217", DeviceIds_421x.chip4217.vendor);
    ReadNumber(manager, L"pid_4219", DeviceIds_421x.chip4219.product);
    ReadNumber(manager, L"vid_4219", DeviceIds_421x.chip4219.vendor);
    ReadNumber(manager, L"pid_4230", DeviceIds_421x.chip4230.product);
    ReadNumber(manager, L"vid_4230", DeviceIds_421x.chip4230.vendor);
}
