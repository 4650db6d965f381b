#pragma once
// The rapid-fire panel of the 58K page: the user picks one of seven presets, the panel shows its
// one to three fire blocks (stop flag, count, vertical move and its offset, delay, colour) and
// writes every accepted change to the device at once, on the user-interface thread. The preset
// stays chosen across device reloads; each save walks the block's buffer again, so it always
// writes where the device's current buffer holds the values. Nothing is written while a worker of
// the main window runs on the device.
#include "assign/firekey/FirePanel.h"

class FireKeyEdit_58K;
class MainFrame;
// The 58K panel while it lives.
extern FireKeyEdit_58K* FireKeyEditInstance_58K;

class FireKeyEdit_58K final : public FirePanel {
public:
    static constexpr int kGroups = 3;

    explicit FireKeyEdit_58K(MainFrame& owner);
    ~FireKeyEdit_58K() override;

    void LoadFromData(int preset) override;
    void SaveToData() override;
    void PickFireColor(int group) override;

protected:
    void ReceiveNotification(UiNotification& notification) override;
    UiString PresetButtonName(int preset) const override;
    UiString ColourSwatchName(int group) const override { return GroupName(kColour, group); }
    int GroupCount() const override { return kGroups; }

private:
    enum Field { kStop, kCount, kY, kYOffset, kDelay, kColour, kFieldCount };

    static std::vector<int> PresetBlocks(int preset) { return FirePanel::PresetBlocks(preset, true); }
    bool BlocksPresent(const std::vector<int>& blocks) const;
    void ShowGroups(std::size_t blockCount);
    void ShowBlock(int group, int block);
    void SaveBlock(int group, int block);
    void ApplyLimits(int group, Field field, CControlUI* edit);

    UiString GroupName(Field field, int group) const;
    int FieldValue(Field field, int group) const { return ValueOf(GroupName(field, group)); }
    bool FindField(const UiString& name, int& group, Field& field) const;

    MainFrame& owner_;
};
