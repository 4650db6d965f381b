#include "toolkit/resources/UiPng.h"

#include <string>
#include <vector>

#include <windows.h>

// The one definition of the stb PNG writer; output goes through our own wide-path file write.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include "toolkit/resources/UiTrace.h"

namespace {

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::string*>(context);
    out->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

bool WriteWholeFile(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    DWORD written = 0;
    const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                    written == bytes.size();
    return CloseHandle(file) && ok;
}

}  // namespace

bool UiWritePng(const std::wstring& path, const uint32_t* bgra, int width, int height) {
    if (!bgra || width <= 0 || height <= 0) return false;
    std::vector<unsigned char> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u);
    for (size_t i = 0, count = rgba.size() / 4; i < count; ++i) {
        const uint32_t pixel = bgra[i];
        rgba[i * 4 + 0] = static_cast<unsigned char>(pixel >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(pixel >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(pixel);
        rgba[i * 4 + 3] = 0xFF;
    }
    std::string png;
    if (!stbi_write_png_to_func(AppendBytes, &png, width, height, 4, rgba.data(), width * 4) || png.empty()) {
        UiTrace(L"png: encoding failed");
        return false;
    }
    if (!WriteWholeFile(path, png)) {
        UiTrace(L"png: cannot write " + path);
        return false;
    }
    return true;
}
