/*
 * Decides what each input event does to a row and reports who must still handle it, while its own
 * hover flag is what the caller compares to notice a change of look.
 */
#include "toolkit/lists/UiListRow.h"

#include "toolkit/core/CPaintManagerUI.h"

UiListRowState::Outcome UiListRowState::Handle(CControlUI& row, UiEvent& event) {
    switch (event.type) {
    case UiEventMouseEnter:
    case UiEventMouseLeave:
        hot = event.type == UiEventMouseEnter;
        row.Invalidate();
        return Outcome::Handled;
    case UiEventButtonDown:
        // The notification precedes the pick, so its handlers still see the old one; owner is read
        // again afterwards.
        if (CPaintManagerUI* manager = row.FetchManager()) manager->RaiseNotify(&row, L"itemclick");
        // A handler may have taken the row out of its list.
        if (owner && row.FetchParent()) owner->PickItem(index, true);
        return Outcome::Handled;
    case UiEventRightButtonDown:
        if (owner) owner->PickItem(index, true);
        return Outcome::Handled;
    case UiEventScrollWheel:
    case UiEventRightButtonUp:
    case UiEventContextMenu:
    case UiEventKeyDown:
    case UiEventKeyUp:
    case UiEventChar:
        // ToOwner requires an owner because the caller dereferences it unchecked.
        return owner ? Outcome::ToOwner : Outcome::ToBase;
    default:
        return Outcome::ToBase;
    }
}
