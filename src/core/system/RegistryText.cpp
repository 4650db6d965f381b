#include "core/system/RegistryText.h"

std::optional<UniqueRegistryKey> OpenRegistryKey(const wchar_t* path, REGSAM access) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, access, &key) != ERROR_SUCCESS) return std::nullopt;
    return UniqueRegistryKey(key);
}

std::optional<std::wstring> ReadRegistryText(HKEY key, const wchar_t* name) {
    wchar_t buffer[256] = {};   // 512 bytes, as the settings have always been read
    DWORD type = 0;
    DWORD size = sizeof(buffer) - sizeof(wchar_t);   // one unit is kept for the terminator
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return std::nullopt;
    }
    buffer[size / sizeof(wchar_t)] = L'\0';
    return std::wstring(buffer);
}

bool WriteRegistryText(HKEY key, const wchar_t* name, const std::wstring& text) {
    const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
           ERROR_SUCCESS;
}
