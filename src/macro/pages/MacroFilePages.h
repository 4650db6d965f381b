#pragma once
// The macro file pages of the five mouse chips, made by the chip pages for the layout tag
// "MacroSettingFilePage_<chip>".
#include "macro/pages/MacroFilePage.h"

class MacroMangerFile_58K final : public MacroFilePage {
public:
    explicit MacroMangerFile_58K(MainFrame& owner) : MacroFilePage(owner, kMacroPage58K) {}
};

class MacroMangerFile_58K_Driver final : public MacroFilePage {
public:
    explicit MacroMangerFile_58K_Driver(MainFrame& owner) : MacroFilePage(owner, kMacroPage58KDriver) {}
};

class MacroMangerFile_4217 final : public MacroFilePage {
public:
    explicit MacroMangerFile_4217(MainFrame& owner) : MacroFilePage(owner, kMacroPage4217) {}
};

class MacroMangerFile_4219 final : public MacroFilePage {
public:
    explicit MacroMangerFile_4219(MainFrame& owner) : MacroFilePage(owner, kMacroPage4219) {}
};

class MacroMangerFile_4230 final : public MacroFilePage {
public:
    explicit MacroMangerFile_4230(MainFrame& owner) : MacroFilePage(owner, kMacroPage4230) {}
};
