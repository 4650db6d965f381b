/*
 * Turns a clicked control name into a button number, and runs the chip's editor on that button,
 * handing back the table that has to be written to the device.
 */
#include "pages/mouse421x/ButtonList421x.h"

#include "assign/KeyEditChip421x.h"

int ClickedButton421x(const PageControls421x& page, const UiString& name, int buttons) {
    if (const int n = page.IndexOf(name, L"profile_key_@_#", buttons)) return n;
    return page.IndexOf(name, L"profile_key_icon_@_#", buttons);
}

std::optional<int> EditButton421x(const PageControls421x& page, DeviceSettings421x& record, int n,
                                  OpenButtonEditor421x open, CWindowWnd& owner, const KeyEditSettings421x& settings) {
    const std::vector<ButtonEntry421x>* table = ElementAt(record.buttonTables, EditedTable(record));
    // The lower bound is tested before the cast, so a negative n cannot turn into a huge index.
    if (!table || n < 1 || static_cast<std::size_t>(n) > table->size()) return std::nullopt;
    // The editor counts from 0: button 3 opens position 2.
    const std::optional<EditedButton421x> edited = open(owner, n - 1, settings);
    if (!edited || edited->table < 0) return std::nullopt;
    // A profile switch by the mouse while the editor was open shows another table now.
    if (edited->table == EditedTable(record)) {
        if (CControlUI* button = page.Find(L"profile_key_@_#", n)) button->PutText(edited->text);
    }
    return edited->table;
}
