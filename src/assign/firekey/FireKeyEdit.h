#pragma once
// The rapid-fire panel of a 421x page, written once and told apart by its FireKeyChip: the user
// picks one of seven presets, the panel shows its one to three fire blocks (count, move X and Y
// with their adjustments, shoot time, colour) and writes every accepted change to the device at
// once, on the user-interface thread.
#include <array>
#include <vector>

#include "assign/firekey/FireBuffer.h"
#include "assign/firekey/FireKeyChip.h"
#include "assign/firekey/FirePanel.h"
#include "toolkit/UiToolkit.h"

// The panel of each chip, set by its constructor and cleared by its destructor.
extern FireKeyEdit* FireKeyEditInstance_4217;
extern FireKeyEdit* FireKeyEditInstance_4219;
extern FireKeyEdit* FireKeyEditInstance_4230;

class FireKeyEdit : public FirePanel {
public:
    static constexpr int kMaxGroups = 3;

    FireKeyEdit(CWindowWnd& owner, const FireKeyChip& chip);
    ~FireKeyEdit() override;

    // The page's loader read the blocks again: the next showing loads preset 0 from them.
    void ForgetSelectedFireKey() { selectedFireKey_ = -1; }

    void LoadFromData(int preset) override;
    void SaveToData() override;
    void PickFireColor(int group) override;

protected:
    void ReceiveNotification(UiNotification& notification) override;
    UiString PresetButtonName(int preset) const override;
    UiString ColourSwatchName(int group) const override { return GroupName(kColour, group); }
    int GroupCount() const override { return chip_.groups; }

private:
    enum Field { kCount, kX, kXAdjust, kY, kYAdjust, kShootTime, kColour, kFieldCount };

    std::vector<int> PresetBlocks(int preset) const;
    bool BlocksPresent(const std::vector<int>& blocks) const;
    void ShowGroups(std::size_t blockCount);
    void ShowBlock(int group, const FireBlock& block);
    void SaveBlock(int group, FireBlock& block);
    void ApplyLimits(int group, Field field, CControlUI* edit);
    void KeepLeftChanged();

    UiString GroupName(Field field, int group) const;
    CCheckBoxUI* KeepLeftBox() const;
    int FieldValue(Field field, int group) const { return ValueOf(GroupName(field, group)); }
    bool FindField(const UiString& name, int& group, Field& field) const;

    CWindowWnd& owner_;
    const FireKeyChip& chip_;
    std::array<FireFields, kMaxGroups> fieldPositions_{};
};

class FireKeyEdit_4217 final : public FireKeyEdit {
public:
    explicit FireKeyEdit_4217(CWindowWnd& owner) : FireKeyEdit(owner, kFireKeyChip4217) {}
};

class FireKeyEdit_4219 final : public FireKeyEdit {
public:
    explicit FireKeyEdit_4219(CWindowWnd& owner) : FireKeyEdit(owner, kFireKeyChip4219) {}
};

class FireKeyEdit_4230 final : public FireKeyEdit {
public:
    explicit FireKeyEdit_4230(CWindowWnd& owner) : FireKeyEdit(owner, kFireKeyChip4230) {}
};
