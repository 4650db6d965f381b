#pragma once
// A sub-page container that knows the main window it was made for: the pages' macro sub-pages
// until the macro pages come.
#include "toolkit/UiToolkit.h"

class MainFrame;

class OwnedSubPage : public CContainerUI {
public:
    explicit OwnedSubPage(MainFrame& owner) : owner_(owner) {}
    MainFrame& Owner() const { return owner_; }

private:
    MainFrame& owner_;
};
