#include "core/data/KeyboardDefaults.h"

#include <algorithm>
#include <cwchar>

#include "core/data/FileUtil.h"
#include "core/keys/KeyCodes.h"

const std::array<const wchar_t*, 12> FunctionKeyNames = {L"FN_1", L"FN_2", L"FN_3", L"FN_4",  L"FN_5",  L"FN_6",
                                                         L"FN_7", L"FN_8", L"FN_9", L"FN_10", L"FN_11", L"FN_12"};

UiString KeyTableName(std::size_t index) {
    wchar_t name[16] = {};
    std::swprintf(name, std::size(name), L"KB_%02X", static_cast<unsigned>(index));
    return name;
}

KeyRecord MakeDefaultKeyRecord(std::uint8_t code) {
    KeyRecord record;
    record.defaultCode = record.currentValue = code;
    record.defaultName = record.currentName = DeviceKeyName(code);
    return record;
}

bool ReadKeyboardImage(const UiString& path, KeyboardImage& image) {
    std::size_t size = 0;
    return ReadWholeFile(path, image, size);
}

void BuildKeyTable(const KeyboardImage& image, std::size_t offset, int keyCount, KeyTable& table) {
    const auto count = static_cast<std::size_t>(std::clamp(keyCount, 0, kMaxKeyButtons));
    for (std::size_t i = 0; i < count; ++i) table[KeyTableName(i)] = MakeDefaultKeyRecord(image.at(offset + i));
}

void BuildFnKeyTables(const KeyboardImage& image, KeyTable& fnTable1, KeyTable& fnTable2) {
    for (std::size_t j = 0; j < FunctionKeyNames.size(); ++j) {
        fnTable1[FunctionKeyNames[j]] = MakeDefaultKeyRecord(image.at(kProfile0FnOffset + j));
        fnTable2[FunctionKeyNames[j]] = MakeDefaultKeyRecord(image.at(kProfile1FnOffset + j));
    }
}
