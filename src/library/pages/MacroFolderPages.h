#pragma once
// The macro library pages of the five mouse chips, made by the chip pages for the layout tag
// "MacroSettingFolderPage_<chip>".
#include "library/pages/MacroFolderPage.h"

class MacroManagerFolder_58K final : public MacroFolderPage {
public:
    explicit MacroManagerFolder_58K(MainFrame& owner) : MacroFolderPage(owner, kFolderPage58K) {}
};

class MacroManagerFolder_58K_Driver final : public MacroFolderPage {
public:
    explicit MacroManagerFolder_58K_Driver(MainFrame& owner) : MacroFolderPage(owner, kFolderPage58KDriver) {}
};

class MacroMangerFolder_4217 final : public MacroFolderPage {
public:
    explicit MacroMangerFolder_4217(MainFrame& owner) : MacroFolderPage(owner, kFolderPage4217) {}
};

class MacroManagerFolder_4219 final : public MacroFolderPage {
public:
    explicit MacroManagerFolder_4219(MainFrame& owner) : MacroFolderPage(owner, kFolderPage4219) {}
};

class MacroMangerFolder_4230 final : public MacroFolderPage {
public:
    explicit MacroMangerFolder_4230(MainFrame& owner) : MacroFolderPage(owner, kFolderPage4230) {}
};
