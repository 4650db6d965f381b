#include "assign/FireKeyGroup421x.h"

#include <algorithm>
#include <cstdint>

#include "assign/ButtonCodes421x.h"

namespace {

int LeadingNumber(const UiString& text) { return static_cast<std::int32_t>(ItemValue(text)); }

std::optional<UiString> Limit(const UiString& text, int maximum) {
    const int value = LeadingNumber(text);
    if (value >= 0 && value <= maximum) return std::nullopt;
    return std::to_wstring(maximum);
}

}  // namespace

std::optional<UiString> LimitFireCountText(const UiString& text) { return Limit(text, kMaxFireCount); }

std::optional<UiString> LimitFireTimeText(const UiString& text) { return Limit(text, kMaxFireTime); }

std::optional<UiString> CorrectFireCountOnLeave(const UiString& text) {
    if (LeadingNumber(text) > 1) return std::nullopt;
    return UiString(L"2");
}

FireKeyValues FireKeyValuesFrom(const UiString& countText, const UiString& timeText, bool continueChecked) {
    // Whatever the edits hold (a "1" not yet left, a count beyond the edit's limit), the device
    // gets a count the page can show.
    return {std::clamp(LeadingNumber(countText), kMinFireCount, kMaxFireCount) - 1,
            std::clamp(LeadingNumber(timeText), 0, kMaxFireTime), continueChecked};
}

int ShownFireCount(int deviceCount) { return std::clamp(deviceCount + 1, kMinFireCount, kMaxFireCount); }

bool WriteFireKey421x(const DeviceAccess421x& access, int key, const FireKeyValues& values) {
    DeviceSettings421x& record = access.Record();
    FireKeySetting* setting = ElementAt(record.fireKeys, key);
    if (!setting) return false;
    const ButtonCode421x recoded = FireKeyCode({values.count, values.time, 0}, values.continueFlag);
    const std::size_t buttons = record.buttonTables[0].size();
    for (std::size_t i = 0; i < buttons; ++i) {
        for (int table = 0; table < record.buttonTableCount; ++table) {
            ButtonEntry421x* entry = ElementAt(record.buttonTables[static_cast<std::size_t>(table)], static_cast<long long>(i));
            if (!entry || entry->code[0] != kFireKeyType) continue;
            if ((entry->code[1] & 0x0F) != setting->fireCount || (entry->code[2] == 0 && entry->code[3] == 0)) continue;
            entry->code = recoded;
            access.WriteButton(table, static_cast<int>(i));
        }
    }
    setting->fireCount = values.count;
    setting->fireTime = values.time;
    setting->continueFlag = values.continueFlag ? 1 : 0;
    return access.WriteFireKey(key);
}
