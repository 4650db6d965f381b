#pragma once
// A function of a system library, loaded from the system folder on first use, never from the program's
// or the current folder: libraries that only some actions need are not imported, so they cost nothing at
// start. Nullptr when the library or the function is missing. The library stays loaded.
#include <windows.h>

// The library itself, from the system folder; null when it cannot be loaded. The caller frees it or keeps it.
HMODULE UiLoadSystemLibrary(const wchar_t* library);

FARPROC UiSystemFunction(const wchar_t* library, const char* name);

template <class Fn>
Fn UiSystemFunctionAs(const wchar_t* library, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(UiSystemFunction(library, name)));
}
