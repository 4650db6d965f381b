#include "core/shell/BoxPlacement.h"

void CentreOverOwner(HWND box, HWND owner, SIZE size) {
    RECT ownerRect{};
    if (!owner || !GetWindowRect(owner, &ownerRect)) return;
    const int ownerWidth = ownerRect.right - ownerRect.left;
    const int ownerHeight = ownerRect.bottom - ownerRect.top;
    MoveWindow(box, ownerRect.left + (ownerWidth - size.cx) / 2, ownerRect.top + (ownerHeight - size.cy) / 2, size.cx,
               size.cy, FALSE);
}
