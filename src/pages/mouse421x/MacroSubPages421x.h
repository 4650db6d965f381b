#pragma once
// The 4219 and 4230 pages' macro library sub-pages, made as the 4217's is until the library pages come.
#include "pages/mouse421x/MacroSubPages4217.h"

class MacroManagerFolder_4219 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};

class MacroMangerFolder_4230 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};
