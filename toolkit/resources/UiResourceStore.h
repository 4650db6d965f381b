#pragma once
// The process-wide language table: text id -> text. Safe from any thread.
#include "toolkit/resources/UiString.h"

class UiResourceStore {
public:
    // Reads the `Text` elements (id, value) of an XML file, relative to the resource path or absolute.
    // Replaces and adds ids, keeps the others; a missing or unparsable file returns false, table unchanged.
    static bool LoadLanguageTable(const UiString& file);
    // Parses the file on the toolkit's reading thread; the next LoadLanguageTable of it takes that parse.
    static void ReadLanguageTableAhead(const UiString& file);
    // The text of `id`, or `id` itself when the table has none.
    static UiString LanguageTextById(const UiString& id);
    static void ClearLanguageTable();
    // What a control shows for its raw text: the table's text when the text is an id, else the text
    // with every "%{N}" token that is an id replaced by its text.
    static UiString ResolveDisplayText(const UiString& text);
};

// The skin folder relative language files resolve against (set by CPaintManagerUI::PutResourcePath).
void UiSetResourcePathForStore(const UiString& resourcePath);
