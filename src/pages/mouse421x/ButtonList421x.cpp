#include "pages/mouse421x/ButtonList421x.h"

int ClickedButton421x(const PageControls421x& page, const UiString& name, int buttons) {
    if (const int n = page.IndexOf(name, L"profile_key_@_#", buttons)) return n;
    return page.IndexOf(name, L"profile_key_icon_@_#", buttons);
}

bool EditButton421x(const PageControls421x& page, DeviceSettings421x& record, int n, OpenButtonEditor421x open,
                    CWindowWnd& owner, const KeyEditSettings421x& settings) {
    const std::vector<ButtonEntry421x>* table = record.CurrentButtonTable();
    if (!table || n < 1 || static_cast<std::size_t>(n) > table->size()) return false;
    const std::optional<UiString> text = open(owner, n - 1, settings);
    if (!text) return false;
    CControlUI* button = page.Find(L"profile_key_@_#", n);
    if (!button) return false;
    button->PutText(*text);
    return true;
}
