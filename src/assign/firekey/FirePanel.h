#pragma once
// What the rapid-fire panels of the 58K and the 421x pages share: seven preset buttons, one to three groups
// of fields shown from the preset's fire blocks, a layout of their own built into the panel, clicks on a
// preset or a group's colour swatch, and an edit's limits applied as the user types. Each chip's panel
// knows its fields, its blocks and how they are written.
#include <array>
#include <atomic>
#include <optional>
#include <vector>

#include "toolkit/UiToolkit.h"

class FirePanel : public CContainerUI, public INotifyUI, public IDialogBuilderCallback {
public:
    static constexpr int kPresets = 7;

    ~FirePanel() override;

    // Loads preset 0 unless a preset is shown; the page calls it whenever its fire section opens.
    void ShowDefaultKey();
    int SelectedFireKey() const { return selectedFireKey_; }

    virtual void LoadFromData(int preset) = 0;
    virtual void SaveToData() = 0;
    virtual void PickFireColor(int group) = 0;

protected:
    explicit FirePanel(UiString layoutFile) : layoutFile_(std::move(layoutFile)) {}

    void MadeByLayoutHook() override;
    void InitialisationHook() override;
    CControlUI* MakeCustomControl(const wchar_t*) override { return nullptr; }

    virtual UiString PresetButtonName(int preset) const = 0;
    virtual UiString ColourSwatchName(int group) const = 0;
    virtual int GroupCount() const = 0;

    // A click on a preset button loads that preset, one on a group's swatch opens the colour picker; true
    // when the click was one of them.
    bool TakeClick(const UiString& name);
    // A limited value replaces the edit's text, which comes back as its own "textchanged"; an accepted one
    // is saved.
    void ReplaceOrSave(CControlUI* edit, std::optional<int> replacement);

    CControlUI* Find(const UiString& name) const;
    // The decimal value an edit shows; 0 without the edit.
    int ValueOf(const UiString& name) const;

    // The fire blocks of a preset: one each, or, where the chip has them, two for preset 5 and three for 6.
    static std::vector<int> PresetBlocks(int preset, bool multiBlockPresets);
    static DWORD OpaqueColour(const std::array<int, 3>& rgb);
    static std::array<int, 3> ColourParts(DWORD colour);
    static UiString NumberText(int value) { return std::to_wstring(value); }

    std::atomic<int> selectedFireKey_{-1};

private:
    UiString layoutFile_;
};
