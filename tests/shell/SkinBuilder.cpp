/*
 * Builds skin folders in scratch, so that a test can run the window over changed layouts without
 * touching the program's own skin. A SkinBuilder owns its folder, and its methods return the
 * builder so that calls chain, later writes replacing earlier ones. ProgramSkinWith keeps such
 * builders in a static map, which keeps their folders and the returned paths valid.
 */
#include "SkinBuilder.h"

#include <windows.h>

#include <map>
#include <memory>

SkinBuilder::SkinBuilder() : dir_(L"skin") {
    CreateDirectoryW((dir_.Path() + L"XML").c_str(), nullptr);
    CreateDirectoryW((dir_.Path() + L"Languages").c_str(), nullptr);
}

SkinBuilder& SkinBuilder::Layout(const std::wstring& name, const std::string& xml) {
    TestSupport::WriteFileBytes(dir_.Path() + L"XML\\" + name, xml);
    return *this;
}

SkinBuilder& SkinBuilder::Language(const std::wstring& name, const std::string& bytes) {
    TestSupport::WriteFileBytes(dir_.Path() + L"Languages\\" + name, bytes);
    return *this;
}

SkinBuilder& SkinBuilder::CopyFromProgram(const std::wstring& relative) {
    // Replaces an existing copy. The target's parent folder must exist already; the constructor
    // makes only XML and Languages.
    CopyFileW((TestSupport::DistDir() + L"res\\Skin\\" + relative).c_str(), (dir_.Path() + relative).c_str(), FALSE);
    return *this;
}

namespace {

// Both paths must end in a backslash, since names are appended directly.
void CopyTree(const std::wstring& from, const std::wstring& to) {
    CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((from + L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        // Following these two entries would recurse without end. The continue still reaches the
        // FindNextFileW in the loop condition.
        if (name == L"." || name == L"..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) CopyTree(from + name + L"\\", to + name + L"\\");
        else CopyFileW((from + name).c_str(), (to + name).c_str(), FALSE);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

SkinBuilder& SkinBuilder::CopyWholeProgramSkin() {
    CopyTree(TestSupport::DistDir() + L"res\\Skin\\", dir_.Path());
    return *this;
}

std::wstring ProgramSkinWith(const std::wstring& layout, const std::string& from, const std::string& to) {
    const std::wstring program = TestSupport::DistDir() + L"res\\Skin\\";
    std::string xml = TestSupport::ReadFileBytes(program + L"XML\\" + layout);
    if (xml.find(from) == std::string::npos) return program;
    static std::map<std::string, std::unique_ptr<SkinBuilder>> made;
    auto& skin = made[std::string(layout.begin(), layout.end()) + "|" + from + "|" + to];
    if (!skin) {
        // The search resumes behind the inserted text, so a `to` that contains `from` is not
        // replaced again.
        for (std::size_t at = xml.find(from); at != std::string::npos; at = xml.find(from, at + to.size()))
            xml.replace(at, from.size(), to);
        skin = std::make_unique<SkinBuilder>();
        // The changed layout is written after the copy, which would otherwise overwrite it.
        skin->CopyWholeProgramSkin().Layout(layout, xml);
    }
    return skin->Path();
}

std::string LanguageFile(std::initializer_list<std::pair<const char*, const char*>> texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>\n";
    for (const auto& [id, value] : texts) xml += std::string("  <Text id=\"") + id + "\" value=\"" + value + "\"/>\n";
    return xml + "</Language>\n";
}
