#include "toolkit/resources/UiSystemLibrary.h"

#include <string>

#include "toolkit/resources/UiTrace.h"

HMODULE UiLoadSystemLibrary(const wchar_t* library) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    return LoadLibraryW((std::wstring(folder) + L"\\" + library).c_str());
}

FARPROC UiSystemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = UiLoadSystemLibrary(library);
    const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
    if (!function) UiTrace(L"system function missing: " + std::wstring(library));
    return function;
}
