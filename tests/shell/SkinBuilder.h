#pragma once
// A skin folder written into scratch for one test: layouts and language files given as text.
#include "support/TestSupport.h"

#include <string>

class SkinBuilder {
public:
    SkinBuilder();
    // The folder to pass as the resource path (trailing backslash).
    const std::wstring& Path() const { return dir_.Path(); }
    SkinBuilder& Layout(const std::wstring& name, const std::string& xml);     // XML\<name>
    SkinBuilder& Language(const std::wstring& name, const std::string& bytes); // Languages\<name>
    // Copies a file of the program's own skin ("XML\MessageBox.xml").
    SkinBuilder& CopyFromProgram(const std::wstring& relative);
    // Copies every folder and file of the program's skin.
    SkinBuilder& CopyWholeProgramSkin();

private:
    TestSupport::ScratchDir dir_;
};

// A language file defining each id with the given text (UTF-8).
std::string LanguageFile(std::initializer_list<std::pair<const char*, const char*>> texts);

// The program's skin with every `from` in layout XML\<layout> replaced by `to`; made once per
// process for each such change and kept until the process ends. The program's own skin when the
// layout does not hold `from`.
std::wstring ProgramSkinWith(const std::wstring& layout, const std::string& from, const std::string& to);
