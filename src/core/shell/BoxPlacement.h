#pragma once
// Places a box of its layout's size centred over its owner's window rectangle.
#include <windows.h>

// Where a box of `size` stands centred over `owner`'s window rectangle; false when the owner has none.
bool CentredOverOwner(HWND owner, SIZE size, RECT& place);
void CentreOverOwner(HWND box, HWND owner, SIZE size);
