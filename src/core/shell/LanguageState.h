#pragma once
// The current language: its display name, the texts the macro recorders cache at each language
// change, and the fonts of the language items, which a language change leaves alone.
#include <map>

#include "toolkit/UiToolkit.h"

extern UiString CurrentLanguageName;
extern UiString CachedText015;   // Ctrl
extern UiString CachedText016;   // Alt
extern UiString CachedText017;   // Shift
extern UiString CachedText195;   // left Windows key
extern UiString CachedText196;   // right Windows key
extern std::map<int, UiFontEntry> LanguageFontMap;

// A language item's file must be a plain name inside "Languages\": no separators, drive or "..".
bool IsPlainLanguageFileName(const UiString& fileName);

// Loads "Languages\" + fileName into the language table; a missing, unreadable or unsafe file
// leaves the table as it was and returns false.
bool LoadLanguageFile(const UiString& fileName);
// Parses a language file LoadLanguageFile would accept ahead, on the toolkit's reading thread.
void ReadLanguageFileAhead(const UiString& fileName);

// Refreshes the cached texts from the current table.
void RefreshCachedTexts();
