#include "pages/mouse421x/FireGroup421x.h"

namespace {

constexpr wchar_t kCount[] = L"result_fire_count#_@";
constexpr wchar_t kTime[] = L"result_fire_time#_@";
constexpr wchar_t kContinue[] = L"result_fire_continue#_@";

UiString TextOf(const PageControls421x& page, const wchar_t* pattern, int n) {
    CControlUI* control = page.Find(pattern, n);
    return control ? control->FetchText() : UiString();
}

}  // namespace

void FireGroup421x::Refresh(const PageControls421x& page) const {
    const DeviceSettings421x& record = access_.Record();
    for (int n = 1; n <= kFireKeys; ++n) {
        const FireKeySetting& key = record.fireKeys[static_cast<std::size_t>(n - 1)];
        if (auto* box = page.As<CCheckBoxUI>(L"CheckBoxUI", kContinue, n)) box->PutChecked(key.continueFlag != 0, false);
        if (CControlUI* count = page.Find(kCount, n)) count->PutText(std::to_wstring(ShownFireCount(key.fireCount)));
        if (CControlUI* time = page.Find(kTime, n)) time->PutText(std::to_wstring(key.fireTime));
    }
}

bool FireGroup421x::Notice(const PageControls421x& page, const UiString& type, CControlUI* sender,
                           const RaiseCommand421x& raise) {
    const UiString& name = sender->FetchName();
    if (UiEqualsNoCase(type, L"textchanged")) {
        std::optional<UiString> limited;
        if (page.IndexOf(name, kCount, kFireKeys)) limited = LimitFireCountText(sender->FetchText());
        else if (page.IndexOf(name, kTime, kFireKeys)) limited = LimitFireTimeText(sender->FetchText());
        else return false;
        if (limited) sender->PutText(*limited);
        return true;
    }
    if (UiEqualsNoCase(type, L"killfocus")) {
        if (const int n = page.IndexOf(name, kCount, kFireKeys)) {
            // A count the device cannot take is corrected and not written.
            if (const auto corrected = CorrectFireCountOnLeave(sender->FetchText())) sender->PutText(*corrected);
            else Raise(page, n, raise);
            return true;
        }
        if (const int n = page.IndexOf(name, kTime, kFireKeys)) {
            Raise(page, n, raise);
            return true;
        }
        return false;
    }
    if (UiEqualsNoCase(type, L"selectchanged")) {
        const int n = page.IndexOf(name, kContinue, kFireKeys);
        if (!n) return false;
        auto* box = static_cast<CCheckBoxUI*>(sender->AsInterface(L"CheckBoxUI"));
        access_.Record().fireKeys[static_cast<std::size_t>(n - 1)].continueFlag = box && box->FetchChecked() ? 1 : 0;
        Raise(page, n, raise);
        return true;
    }
    return false;
}

void FireGroup421x::Raise(const PageControls421x& page, int n, const RaiseCommand421x& raise) {
    auto* box = page.As<CCheckBoxUI>(L"CheckBoxUI", kContinue, n);
    {
        std::lock_guard lock(lock_);
        raised_[static_cast<std::size_t>(n - 1)] =
            FireKeyValuesFrom(TextOf(page, kCount, n), TextOf(page, kTime, n), box && box->FetchChecked());
    }
    raise(kFirstCommand + n - 1);
}

bool FireGroup421x::Write(int key) {
    if (key < 0 || key >= kFireKeys) return false;
    FireKeyValues values;
    {
        std::lock_guard lock(lock_);
        values = raised_[static_cast<std::size_t>(key)];
    }
    return WriteFireKey421x(access_, key, values);
}
