/*
 * Forwards window subclassing to comctl32 functions that are looked up by name on the first call
 * and kept for the life of the process. Each wrapper checks its pointer before calling through it.
 */
#include "toolkit/core/UiSubclass.h"

#include "toolkit/resources/UiSystemLibrary.h"

namespace {

struct Comctl32 {
    decltype(&SetWindowSubclass) set = UiSystemFunctionAs<decltype(set)>(L"comctl32.dll", "SetWindowSubclass");
    decltype(&RemoveWindowSubclass) remove =
        UiSystemFunctionAs<decltype(remove)>(L"comctl32.dll", "RemoveWindowSubclass");
    decltype(&DefSubclassProc) pass = UiSystemFunctionAs<decltype(pass)>(L"comctl32.dll", "DefSubclassProc");
};

// Bound once, on the UI thread that subclasses.
const Comctl32& Library() {
    static const Comctl32 library;
    return library;
}

}  // namespace

bool UiSetWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id, DWORD_PTR data) {
    const Comctl32& library = Library();
    // Requires all three functions, so no subclass is installed that could not later be removed or
    // pass its messages on.
    return library.set && library.remove && library.pass && library.set(window, proc, id, data);
}

bool UiRemoveWindowSubclass(HWND window, SUBCLASSPROC proc, UINT_PTR id) {
    const Comctl32& library = Library();
    return library.remove && library.remove(window, proc, id);
}

LRESULT UiDefSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Comctl32& library = Library();
    // The fallback keeps default handling for the message.
    return library.pass ? library.pass(window, message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}
