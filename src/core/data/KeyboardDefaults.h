#pragma once
// The keyboard's factory key codes in "DefaultData_1.bin" and the key tables built from them.
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/data/KeyTable.h"

inline constexpr wchar_t kKeyboardDefaultsFile[] = L"DefaultData_1.bin";
using KeyboardImage = std::array<std::uint8_t, 2048>;
inline constexpr std::size_t kProfile0KeyOffset = 80;
inline constexpr std::size_t kProfile1KeyOffset = 304;
inline constexpr std::size_t kProfile0FnOffset = 264;
inline constexpr std::size_t kProfile1FnOffset = 488;
// A profile block holds 152 key codes; later bytes are the combination slots and FN keys.
inline constexpr int kMaxKeyButtons = 152;

extern const std::array<const wchar_t*, 12> FunctionKeyNames;  // "FN_1".."FN_12"

// "KB_%02X" of a key index.
UiString KeyTableName(std::size_t index);
// A factory record: default code = current value = code, single key, both names DeviceKeyName(code).
KeyRecord MakeDefaultKeyRecord(std::uint8_t code);

// Bounded read: at most the image size, the rest zero; false when the file cannot be read.
bool ReadKeyboardImage(const UiString& path, KeyboardImage& image);
// Records for keys 0..keyCount-1 (keyCount clamped to 0..152) from the bytes at offset.
void BuildKeyTable(const KeyboardImage& image, std::size_t offset, int keyCount, KeyTable& table);
void BuildFnKeyTables(const KeyboardImage& image, KeyTable& fnTable1, KeyTable& fnTable2);
