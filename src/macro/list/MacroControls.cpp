#include "macro/list/MacroControls.h"

#include "macro/list/MacroListUI.h"

CControlUI* MakeMacroControl(const wchar_t* tag) {
    return tag && UiEqualsNoCase(tag, L"MacroList") ? new MacroListUI() : nullptr;
}
