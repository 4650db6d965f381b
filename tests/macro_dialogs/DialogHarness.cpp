#include "DialogHarness.h"

#include <gtest/gtest.h>

namespace {

template <class Dialog>
std::unique_ptr<MacroEditDialog> Make(CWindowWnd& owner, MacroEditMode mode) {
    return std::make_unique<Dialog>(owner, mode);
}

}  // namespace

const DialogClass kKeyboardDialog{"MacroEdit", L"MacroEdit", L"", Make<MacroEdit>};
const DialogClass k58KDialog{"MacroEdit_58K", L"MacroEdit_58K", L"_58K", Make<MacroEdit_58K>};
const DialogClass k58KDriverDialog{"MacroEdit_58K_Driver", L"MacroEdit_58K_Driver", L"_58K_Driver",
                                   Make<MacroEdit_58K_Driver>};
const DialogClass k4217Dialog{"MacroEdit_4217", L"MacroEdit_4217", L"_4217", Make<MacroEdit_4217>};
const DialogClass k4219Dialog{"MacroEdit_4219", L"MacroEdit_4219", L"_4219", Make<MacroEdit_4219>};
const DialogClass k4230Dialog{"MacroEdit_4230", L"MacroEdit_4230", L"_4230", Make<MacroEdit_4230>};

bool Answer(const DialogClass& dialog, const std::function<void(HWND)>& script, const std::function<bool()>& ask) {
    bool shown = false;
    UiTest::OnWindowShown(dialog.className, [&](HWND window) {
        shown = true;
        script(window);
    }, 8000);
    const bool answer = ask();
    EXPECT_TRUE(shown) << "the dialog " << dialog.label << " was not shown";
    return answer;
}

CControlUI* Named(HWND window, const DialogClass& dialog, const std::wstring& stem) {
    return UiTest::Find(window, stem + dialog.suffix);
}

CEditUI* EntryOf(HWND window, const DialogClass& dialog, const std::wstring& stem) {
    CControlUI* control = Named(window, dialog, stem);
    return control ? static_cast<CEditUI*>(control->AsInterface(L"EditUI")) : nullptr;
}

bool TypeInto(HWND window, const DialogClass& dialog, const std::wstring& stem, const std::wstring& text) {
    CEditUI* entry = EntryOf(window, dialog, stem);
    EXPECT_TRUE(entry) << "no entry " << std::string(stem.begin(), stem.end()) << " in " << dialog.label;
    return entry && UiTest::TypeText(entry, text);
}

bool ClickButton(HWND window, const DialogClass& dialog, const std::wstring& stem) {
    return ClickNamed(window, stem + dialog.suffix);
}

void UseEnglishTexts() {
    static const bool loaded = UiResourceStore::LoadLanguageTable(L"Languages\\English.xml");
    ASSERT_TRUE(loaded);
}
