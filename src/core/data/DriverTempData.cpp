#include "core/data/DriverTempData.h"

#include "core/data/AppPaths.h"
#include "core/data/FileNames.h"
#include "core/data/FileUtil.h"

DriverModeBytes DriverTempData = kDefaultDriverTempData;

DriverModeBytes ReadDriverTempFile(const UiString& path) {
    DriverModeBytes bytes{};
    std::size_t size = 0;
    if (!ReadWholeFile(path, bytes, size) || size < bytes.size()) return kDefaultDriverTempData;
    return bytes;
}

bool WriteDriverTempFile(const UiString& fileName, const DriverModeBytes& bytes) {
    if (!IsPlainFileName(fileName)) return false;
    return WriteBufferToFile(MacroDataDirectory() + L"\\" + fileName, bytes);
}
