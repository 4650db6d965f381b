#pragma once
// What lists and combos share about their rows: the look attributes, picking, numbering and painting.
#include <vector>

#include <windows.h>

#include "toolkit/core/CControlUI.h"
#include "toolkit/core/UiTypes.h"
#include "toolkit/resources/UiString.h"

// The row of a control, or none when it is no list row.
IListItemUI* UiListItemOf(CControlUI* control);

// Applies one of the owner attributes "itemfont", "itemalign", "itemtextcolor", "itemhottextcolor",
// "itemselectedtextcolor", "itembkcolor", "itemhotbkcolor", "itemselectedbkcolor", "itemshowhtml"; false when
// the name is none of them.
bool UiApplyListLookAttribute(UiListItemLook& look, const UiString& name, const UiString& value);

// Gives every row its position and `owner`; returns the position of the row still picked, or -1.
int UiRenumberRows(const std::vector<CControlUI*>& rows, IListOwnerUI* owner);

// Moves the pick from `picked` to `index` (-1: none), marking the rows; false when `index` is outside
// -1..count-1.
bool UiMovePick(const std::vector<CControlUI*>& rows, int& picked, int index);

// Next row from `from` in `step` direction (+1/-1) whose FetchVisible() holds and that is enabled; -1 when none.
int UiNextPickableRow(const std::vector<CControlUI*>& rows, int from, int step);

struct UiRowState {
    bool hot = false, picked = false, enabled = true;
};

// The row's background in its state (hot and picked colours of the look over the normal one).
void UiPaintRowBack(HDC dc, const RECT& rc, const UiListItemLook& look, UiRowState state);
// The row's text in the look's font, alignment, padding and colour for the state; markup with showHtml.
void UiPaintRowText(HDC dc, const RECT& rc, const UiString& text, const UiListItemLook& look, UiRowState state,
                    const CPaintManagerUI* manager);
