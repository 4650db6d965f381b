#pragma once
// The 4217 page's macro sub-pages: its layout names one of the two tags, and the page makes the
// matching container. They hold no controls of their own yet.
#include "pages/OwnedSubPage.h"

class MacroMangerFile_4217 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};

class MacroMangerFolder_4217 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};
