#pragma once
// Bounded reads and plain writes of string values under the current user's registry.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

struct RegistryKeyCloser {
    void operator()(HKEY key) const { RegCloseKey(key); }
};
using UniqueRegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, RegistryKeyCloser>;

// The key under HKEY_CURRENT_USER with the given access, or nothing when it does not open.
std::optional<UniqueRegistryKey> OpenRegistryKey(const wchar_t* path, REGSAM access);

// A REG_SZ value of at most 255 characters, always terminated; nothing for any other type or size.
std::optional<std::wstring> ReadRegistryText(HKEY key, const wchar_t* name);

// Writes a REG_SZ value, terminator included.
bool WriteRegistryText(HKEY key, const wchar_t* name, const std::wstring& text);
