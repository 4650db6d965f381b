#include "toolkit/resources/UiSystemLibrary.h"

#include <string>

#include "toolkit/resources/UiTrace.h"

FARPROC UiSystemFunction(const wchar_t* library, const char* name) {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const HMODULE module = LoadLibraryW((std::wstring(folder) + L"\\" + library).c_str());
    const FARPROC function = module ? GetProcAddress(module, name) : nullptr;
    if (!function) UiTrace(L"system function missing: " + std::wstring(library));
    return function;
}
