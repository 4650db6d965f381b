#include "core/shell/BoxPlacement.h"

bool CentredOverOwner(HWND owner, SIZE size, RECT& place) {
    RECT ownerRect{};
    if (!owner || !GetWindowRect(owner, &ownerRect)) return false;
    const int left = ownerRect.left + (ownerRect.right - ownerRect.left - size.cx) / 2;
    const int top = ownerRect.top + (ownerRect.bottom - ownerRect.top - size.cy) / 2;
    place = RECT{left, top, left + size.cx, top + size.cy};
    return true;
}

void CentreOverOwner(HWND box, HWND owner, SIZE size) {
    RECT place{}, now{};
    if (!CentredOverOwner(owner, size, place)) return;
    // A box built where it belongs is not moved: a move to the same place still costs a frame change.
    if (GetWindowRect(box, &now) && EqualRect(&now, &place)) return;
    MoveWindow(box, place.left, place.top, size.cx, size.cy, FALSE);
}
