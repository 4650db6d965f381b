#pragma once
// The macro file page of a mouse chip: the chip's stored macros (its store file, kept in the chip's
// MacroFileLibrary) listed by name beside the steps of the picked one, with the name and file
// commands. Row i of the name list always shows entry i of the library.
#include "macro/pages/MacroPageCore.h"

class MacroFilePage : public MacroPageCore {
public:
    MacroFilePage(MainFrame& owner, const MacroPageChip& chip) : MacroPageCore(owner, chip) {}

    // Refills the name list from the library; no row is picked afterwards.
    void FillMacroList();

protected:
    MacroPageKind Kind() const override { return MacroPageKind::File; }
    const wchar_t* LayoutPattern() const override { return L"XML\\MacroManagerFile_@.xml"; }
    MacroEntryPtr ShownMacro() const override;
    bool WriteHolderOf(const MacroEntryPtr& entry) override;
    void OnLayoutBuilt() override;
    bool HandleKindNotification(UiNotification& notification) override;

private:
    MacroList& Library() const;
    int PickedMacro() const;
    bool SaveMacroStore();
    // A name the user typed that may name a macro: not empty and no macro's name already.
    bool AcceptableName(const UiString& name) const;
    bool NameCommand(const UiString& type);

    void NewMacro();
    void RenameMacro();
    void DeleteMacro();
    void ExportAllMacros();
    void ImportAllMacros();
    void ExportMacro();
    void ImportMacro();

    CListUI* infoList = nullptr;
};
