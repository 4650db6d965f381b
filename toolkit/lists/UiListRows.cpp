/*
 * Handles the rows of list-like owners, which arrive as plain controls and are asked for their row
 * interface where one is needed. Nothing is stored here: the owner keeps the vector, the pick
 * index and the look. After inserting or deleting rows the owner must renumber them before using
 * its pick index again. The painting functions choose a colour from the look by the row's state.
 */
#include "toolkit/lists/UiListRows.h"

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiDim.h"
#include "toolkit/core/UiDrawing.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiText.h"
#include "toolkit/resources/UiTrace.h"

// The cast from void* is right only if AsInterface returns an address already converted to
// IListItemUI*, as RowInterface does; the row interface is a second base and can sit at another
// address than the control.
IListItemUI* UiListItemOf(CControlUI* control) {
    return control ? static_cast<IListItemUI*>(control->AsInterface(L"IListItem")) : nullptr;
}

bool UiApplyListLookAttribute(UiListItemLook& look, const UiString& name, const UiString& value) {
    auto is = [&](const wchar_t* n) { return UiEqualsNoCase(name, n); };
    DWORD* colour = is(L"itemtextcolor")           ? &look.textColor
                    : is(L"itemhottextcolor")      ? &look.hotTextColor
                    : is(L"itemselectedtextcolor") ? &look.selectedTextColor
                    : is(L"itembkcolor")           ? &look.bkColor
                    : is(L"itemhotbkcolor")        ? &look.hotBkColor
                    : is(L"itemselectedbkcolor")   ? &look.selectedBkColor
                                                   : nullptr;
    if (colour) {
        // A known name with an unreadable value still returns true, so the owner does not pass it
        // on to its base class.
        if (!UiParseColor(value, *colour)) UiTrace(L"bad colour for '" + name + L"': '" + value + L"'");
        return true;
    }
    if (is(L"itemfont")) {
        if (!UiParseInt(value, look.font)) UiTrace(L"bad value for 'itemfont': '" + value + L"'");
    } else if (is(L"itemalign")) {
        look.textAlign = UiEqualsNoCase(value, L"center") ? DT_CENTER : UiEqualsNoCase(value, L"right") ? DT_RIGHT
                                                                                                        : DT_LEFT;
    } else if (is(L"itemshowhtml")) {
        look.showHtml = UiParseBool(value);
    } else {
        return false;
    }
    return true;
}

// Controls that are no list rows are skipped but still count as positions. If several rows claim
// to be picked, the last one wins.
int UiRenumberRows(const std::vector<CControlUI*>& rows, IListOwnerUI* owner) {
    int picked = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        IListItemUI* row = UiListItemOf(rows[i]);
        if (!row) continue;
        row->PutItemIndex(static_cast<int>(i));
        row->PutOwner(owner);
        if (row->IsPicked()) picked = static_cast<int>(i);
    }
    return picked;
}

bool UiMovePick(const std::vector<CControlUI*>& rows, int& picked, int index) {
    if (index < -1 || index >= static_cast<int>(rows.size())) return false;
    if (index == picked) return true;
    // The old index is checked against the current rows before it is used to unmark one.
    if (picked >= 0 && picked < static_cast<int>(rows.size())) {
        if (IListItemUI* old = UiListItemOf(rows[picked])) old->PutPicked(false);
    }
    picked = index;
    if (index >= 0) {
        if (IListItemUI* row = UiListItemOf(rows[index])) row->PutPicked(true);
    }
    return true;
}

int UiNextPickableRow(const std::vector<CControlUI*>& rows, int from, int step) {
    const int count = static_cast<int>(rows.size());
    // The search excludes `from` itself, so -1 with step +1 starts at row 0, and the row count
    // with step -1 starts at the last row.
    for (int i = from + step; i >= 0 && i < count; i += step) {
        if (rows[i]->FetchVisible() && rows[i]->FetchEnabled()) return i;
    }
    return -1;
}

void UiPaintRowBack(HDC dc, const RECT& rc, const UiListItemLook& look, UiRowState state) {
    DWORD colour = look.bkColor;
    // The top byte is the alpha; a state colour with alpha 0 counts as not set and leaves the
    // colour chosen so far. The pick is tested last and so wins over hover.
    if (state.hot && (look.hotBkColor >> 24)) colour = look.hotBkColor;
    if (state.picked && (look.selectedBkColor >> 24)) colour = look.selectedBkColor;
    UiFillRect(dc, rc, colour);
}

void UiPaintRowText(HDC dc, const RECT& rc, const UiString& text, const UiListItemLook& look, UiRowState state,
                    const CPaintManagerUI* manager) {
    if (text.empty()) return;
    DWORD colour = look.textColor;
    if (!state.enabled) {
        colour = look.disabledTextColor;
    } else if (state.picked && (look.selectedTextColor >> 24)) {
        colour = look.selectedTextColor;
    } else if (state.hot && (look.hotTextColor >> 24)) {
        colour = look.hotTextColor;
    }
    const RECT pad = UiScaleRect(look.textPadding);
    const RECT inner{rc.left + pad.left, rc.top + pad.top, rc.right - pad.right, rc.bottom - pad.bottom};
    HFONT font = manager ? manager->FontHandleById(look.font) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    UiDrawText(dc, inner, text, colour, font, look.textAlign | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS,
               look.showHtml, CPaintManagerUI::FetchResourcePath(), CPaintManagerUI::FetchDpiPercent());
}
