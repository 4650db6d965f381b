#pragma once
// Window subclassing (SetWindowSubclass and its companions) from comctl32, loaded from the system folder on
// first use rather than imported: most runs never subclass a window, and loading the library at start costs
// the program tens of milliseconds under Wine. Same contracts as the comctl32 functions; without the library
// nothing is subclassed and UiDefSubclassProc falls back to DefWindowProcW.
#include <windows.h>
#include <commctrl.h>

bool UiSetWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data);
bool UiRemoveWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id);
LRESULT UiDefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
