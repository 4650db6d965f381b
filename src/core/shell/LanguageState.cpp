#include "core/shell/LanguageState.h"

UiString CurrentLanguageName;
UiString CachedText015;
UiString CachedText016;
UiString CachedText017;
UiString CachedText195;
UiString CachedText196;
std::map<int, UiFontEntry> LanguageFontMap;

bool IsPlainLanguageFileName(const UiString& fileName) {
    return !fileName.empty() && fileName.find_first_of(L"\\/:") == UiString::npos &&
           fileName.find(L"..") == UiString::npos;
}

bool LoadLanguageFile(const UiString& fileName) {
    if (!IsPlainLanguageFileName(fileName)) {
        OutputDebugStringW((L"language file refused: " + fileName + L"\n").c_str());
        return false;
    }
    return UiResourceStore::LoadLanguageTable(L"Languages\\" + fileName);
}

void ReadLanguageFileAhead(const UiString& fileName) {
    if (IsPlainLanguageFileName(fileName)) UiResourceStore::ReadLanguageTableAhead(L"Languages\\" + fileName);
}

void RefreshCachedTexts() {
    CachedText015 = UiResourceStore::LanguageTextById(L"*015");
    CachedText016 = UiResourceStore::LanguageTextById(L"*016");
    CachedText017 = UiResourceStore::LanguageTextById(L"*017");
    CachedText195 = UiResourceStore::LanguageTextById(L"*195");
    CachedText196 = UiResourceStore::LanguageTextById(L"*196");
}
