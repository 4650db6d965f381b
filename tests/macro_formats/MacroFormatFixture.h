#pragma once
// What the format tests share: a language table of their own for the button texts (one of them
// holding markup), byte lists, captions written out by the rule of the row formats, and trees.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "macro/format/DeviceMacroFormat.h"
#include "support/TestSupport.h"
#include "toolkit/resources/UiResourceStore.h"

using Bytes = std::vector<std::uint8_t>;

inline Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// "{x 4}{i <strip> 18 <icon>}{x 4}<text>" as the row formats give it.
inline std::wstring Mouse(int icon, const std::wstring& text) {
    return L"{x 4}{i Image\\macroicons.png 18 " + std::to_wstring(icon) + L"}{x 4}" + text;
}
inline std::wstring Keyboard(int icon, const std::wstring& text) {
    return L"{x 4}{i macroicons.png 18 " + std::to_wstring(icon) + L"}{x 4}" + text;
}

// The fifth button's text holds markup, which the captions must show as it stands.
inline constexpr wchar_t kFifthButtonText[] = L"Back <x 9>{i ..\\..\\x.png 1 0}";
inline constexpr wchar_t kFifthButtonShown[] = L"Back <<x 9>{{i ..\\..\\x.png 1 0}";

class MacroFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string xml =
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>"
            "<Text id=\"*054\" value=\"Left button\"/><Text id=\"*055\" value=\"Right button\"/>"
            "<Text id=\"*056\" value=\"Middle button\"/><Text id=\"*078\" value=\"Forward button\"/>"
            "<Text id=\"*079\" value=\"Back &lt;x 9&gt;{i ..\\..\\x.png 1 0}\"/>"
            "</Language>\n";
        ASSERT_TRUE(TestSupport::WriteFileBytes(folder_.Path() + L"lang.xml", xml));
        ASSERT_TRUE(UiResourceStore::LoadLanguageTable(folder_.Path() + L"lang.xml"));
    }
    void TearDown() override { UiResourceStore::ClearLanguageTable(); }

private:
    TestSupport::ScratchDir folder_{L"macrofmt"};
};

inline std::unique_ptr<MacroStepNode> Tree(const std::vector<MacroStep>& steps) {
    auto root = std::make_unique<MacroStepNode>();
    for (const MacroStep& step : steps) AppendStep(*root, step);
    return root;
}

inline std::vector<MacroStep> Concat(std::initializer_list<std::vector<MacroStep>> parts) {
    std::vector<MacroStep> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline void PrintTo(const MacroStep& step, std::ostream* os) {
    *os << "{0x" << std::hex << step.eventType << std::dec << ", " << step.value << ", \"";
    for (wchar_t c : step.caption) *os << static_cast<char>(c < 128 ? c : '?');
    *os << "\"}";
}

inline void PrintTo(const MacroRepeatSettings& s, std::ostream* os) {
    *os << "{repeat " << s.repeatMode << ", count " << s.count << ", stop " << s.stopMode << "}";
}
