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

private:
    TestSupport::ScratchDir dir_;
};

// A language file defining each id with the given text (UTF-8).
std::string LanguageFile(std::initializer_list<std::pair<const char*, const char*>> texts);
