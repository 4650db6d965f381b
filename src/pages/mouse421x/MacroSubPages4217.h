#pragma once
// The 4217 page's macro library sub-page: its layout names this tag or the file page's, and the page
// makes the matching container. The library page holds no controls of its own yet.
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

class MacroMangerFolder_4217 final : public OwnedSubPage {
public:
    using OwnedSubPage::OwnedSubPage;
};
