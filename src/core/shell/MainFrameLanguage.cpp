// The main window's languages: the first language item at start, item clicks and combo choices.
#include "core/shell/MainFrame.h"

#include "core/keys/KeyCodes.h"
#include "core/shell/ControlLookup.h"
#include "core/shell/LanguageState.h"

#include <string>

namespace {

UiString LanguageItemName(int index) {
    return L"language_" + std::to_wstring(index);
}

}  // namespace

int MainFrame::LanguageItemCount() {
    auto* options = LookupAs<CContainerUI>(Manager(), L"language_option", L"ContainerUI");
    return options ? options->ItemCount() : 0;
}

void MainFrame::ApplyLanguage(const UiString& fileName) {
    LoadLanguageFile(fileName);
    SetWindowTextW(Handle(), UiResourceStore::LanguageTextById(L"*088").c_str());
    RefreshCachedTexts();
    if (CControlUI* root = Manager().RootControl()) {
        root->RequestLayout();
        root->Invalidate();
    }
}

void MainFrame::ChooseLanguageName(const UiString& name) {
    CurrentLanguageName = name;
    ChooseKeyLayoutForLanguage(name);
}

// The start language's file is parsed on the toolkit's reading thread while the window's controls are built.
void MainFrame::LayoutRead(const UiLayoutDocument& layout) {
    const UiString startFile = layout.UserData(LanguageItemName(1));
    if (!startFile.empty()) ReadLanguageFileAhead(startFile);
}

void MainFrame::ApplyStartLanguage() {
    CControlUI* first = Manager().LookupControlByName(L"language_1");
    if (LanguageItemCount() < 1 || !first) return;
    ApplyLanguage(first->FetchUserData());
    ChooseLanguageName(UiResourceStore::LanguageTextById(first->FetchText()));
    SetWindowTextW(Handle(), UiResourceStore::LanguageTextById(L"*088").c_str());
}

void MainFrame::RememberLanguageFonts() {
    const int count = LanguageItemCount();
    for (int i = 1; i <= count; ++i) {
        if (CControlUI* item = Manager().LookupControlByName(LanguageItemName(i))) {
            LanguageFontMap[item->FetchFont()] = Manager().FontById(item->FetchFont());
        }
    }
}

void MainFrame::OnLanguageItemClick(CControlUI* sender) {
    const int count = LanguageItemCount();
    for (int i = 1; i <= count; ++i) {
        if (!UiEqualsNoCase(sender->FetchName(), LanguageItemName(i))) continue;
        ApplyLanguage(sender->FetchUserData());
        ChooseLanguageName(UiResourceStore::LanguageTextById(sender->FetchText()));
        CPaintManagerUI& manager = Manager();
        const UiFontEntry font = manager.FontById(sender->FetchFont());
        manager.PutDefaultFont(font.face, font.size, font.bold, font.underline, font.italic);
        // Every other font takes the language's face; the language items keep their own.
        for (int j = 0; j < manager.CustomFontCount(); ++j) {
            if (LanguageFontMap.count(j)) continue;
            const UiFontEntry own = manager.FontById(j);
            manager.AddFontEntry(j, font.face, own.size, own.bold, own.underline, own.italic);
        }
        if (CControlUI* root = manager.RootControl()) root->RequestLayout();
        RaiseQueued(L"Change_Language_Profile");
        return;
    }
}

void MainFrame::OnLanguageComboChoice(CControlUI* combo) {
    auto* owner = static_cast<IListOwnerUI*>(combo->AsInterface(L"IListOwner"));
    auto* items = static_cast<CContainerUI*>(combo->AsInterface(L"ContainerUI"));
    if (!owner || !items) return;
    // No pick, or a pick past the items, chooses nothing.
    CControlUI* item = items->ItemAt(owner->PickedIndex());
    if (!item) return;
    LoadLanguageFile(item->FetchUserData());
    ChooseLanguageName(item->FetchText());
    if (CControlUI* root = Manager().RootControl()) {
        root->RequestLayout();
        root->Invalidate();
    }
}
