#pragma once
// The 4217 page's macro sub-pages: its layout names one of the two tags, and the page makes the
// matching container. They hold no controls of their own yet.
#include "toolkit/UiToolkit.h"

class MainFrame;

// A sub-page container that knows the main window it was made for.
class OwnedSubPage : public CContainerUI {
public:
    explicit OwnedSubPage(MainFrame& owner) : owner_(owner) {}
    MainFrame& Owner() const { return owner_; }

private:
    MainFrame& owner_;
};

class MacroMangerFile_4217 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};

class MacroMangerFolder_4217 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};
