#pragma once
// The 58K pages' macro sub-pages: the layout names one of the two tags of its mode, and the page
// makes the matching page. The library pages hold no controls of their own yet.
#include "macro/pages/MacroFilePages.h"
#include "pages/OwnedSubPage.h"

class MacroManagerFolder_58K final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};

class MacroManagerFolder_58K_Driver final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};
