#include "SkinBuilder.h"

#include <windows.h>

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
    CopyFileW((TestSupport::DistDir() + L"res\\Skin\\" + relative).c_str(), (dir_.Path() + relative).c_str(), FALSE);
    return *this;
}

std::string LanguageFile(std::initializer_list<std::pair<const char*, const char*>> texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>\n";
    for (const auto& [id, value] : texts) xml += std::string("  <Text id=\"") + id + "\" value=\"" + value + "\"/>\n";
    return xml + "</Language>\n";
}
