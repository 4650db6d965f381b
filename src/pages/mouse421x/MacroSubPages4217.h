#pragma once
// The 4217 page's macro library sub-page: its layout names this tag or the file page's, and the page
// makes the matching container. The library page holds no controls of its own yet.
#include "pages/OwnedSubPage.h"

class MacroMangerFolder_4217 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};
