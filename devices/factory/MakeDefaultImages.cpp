// Writes the shipped default images into the folder given as the only argument. Run at build
// time; exits 1 when any file cannot be written.
#include <cstdio>
#include <string>

#include <windows.h>

#include "devices/core/FactoryImage.h"
#include "devices/core/StateFile.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: MakeDefaultImages <folder>\n");
        return 1;
    }
    wchar_t folder[MAX_PATH] = {};
    if (!MultiByteToWideChar(CP_UTF8, 0, argv[1], -1, folder, MAX_PATH)) return 1;
    const std::wstring base = std::wstring(folder) + L"\\";
    bool ok = true;
    for (vq::Chip chip : vq::kAllChips) {
        const int images = chip == vq::Chip::Keyboard832 ? 1 : 3;   // the keyboard ships one
        for (int n = 1; n <= images; ++n) {
            const std::wstring path = base + vq::DefaultImageFileName(chip, n);
            if (!vq::WriteFileAtomic(path, vq::MakeFactoryImage(chip, n))) {
                std::fprintf(stderr, "cannot write %ls\n", path.c_str());
                ok = false;
            }
        }
    }
    return ok ? 0 : 1;
}
