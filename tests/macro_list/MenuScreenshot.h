#pragma once
// Screenshots of a window with a pop-up window of this process over it (a menu, a combo's drop
// list), as a desktop that blends layered windows shows them; Xvfb has no such blending.
#include <string>

#include <windows.h>

// The host as it paints, the shadow window's image blended where it lies (none: no shadow) and the
// pop-up as it paints, cut to its window region; false when the picture could not be written.
bool SaveMenuOverHost(HWND host, HWND menu, HWND shadow, const std::wstring& png);
