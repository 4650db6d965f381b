#pragma once
// Paths and scratch folders shared by every test executable.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace TestSupport {

// Folders of the build, as Windows paths with a trailing backslash.
std::wstring DistDir();      // the assembled program folder (build/dist)
std::wstring ScreensDir();   // build/screens, where screenshots go
std::wstring SourceDir();    // the source tree (fixtures live under tests/)

// A fresh, empty folder under the system temporary folder, removed with its contents on
// destruction. Each test takes its own so no test sees another's leftovers.
class ScratchDir {
public:
    explicit ScratchDir(const std::wstring& label = L"t");
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::wstring& Path() const { return path_; }   // trailing backslash
private:
    std::wstring path_;
};

// Points this process's GetTempPathW at `folder` (Wine takes TEMP from its registry, so the
// Unix environment cannot do this for us).
void RedirectTempPath(const std::wstring& folder);

bool WriteFileBytes(const std::wstring& path, const std::string& bytes);
std::string ReadFileBytes(const std::wstring& path);
bool FileExists(const std::wstring& path);

// The byte runs one after another: a device record's head, its steps and its tail.
std::vector<std::uint8_t> JoinBytes(std::initializer_list<std::vector<std::uint8_t>> runs);

}  // namespace TestSupport
