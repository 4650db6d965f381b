#pragma once
// Places a box of its layout's size centred over its owner's window rectangle.
#include <windows.h>

void CentreOverOwner(HWND box, HWND owner, SIZE size);
