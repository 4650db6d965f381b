#pragma once
// The LED strip editor of the 4217 page, for devices with an LED strip: eight switch positions,
// each choosing one of the strip's LED modes; the fields of the record of the mode chosen for the
// current position, shown as the mode's layout rule asks; voice control and LED power. Every
// change goes to the device at once: the switch choices directly, the rest as write requests
// "WRITE_4217DATA" (8 LED mode, 12 record, 13 voice, 14 power). The DPI-colour modes 16 and 21
// follow the colour of the current DPI level.
#include <array>
#include <atomic>
#include <map>

#include "toolkit/UiToolkit.h"

class UartLedEdit_4217;

// The editor while it lives; the page and its dispatcher reach it through this.
extern UartLedEdit_4217* UartLedEditInstance;

class UartLedEdit_4217 final : public CContainerUI, public INotifyUI, public IDialogBuilderCallback {
public:
    static constexpr int kPositions = 8;
    static constexpr int kDpiStepRecord = 16;
    static constexpr int kDpiColourRecord = 21;

    explicit UartLedEdit_4217(CWindowWnd& owner);
    ~UartLedEdit_4217() override;

    // Shows the record's LED mode, switch choices, voice controls and the current record's
    // fields, all without notifications: showing sends nothing to the device. The editor's
    // controls are built with the first of these calls.
    void ShowLedMode();
    void ShowCurrentRecord();
    // The record that command 12 writes: the mode chosen for the current switch position.
    int CurrentRecord() const { return currentRecord_; }

protected:
    void InitialisationHook() override;
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t*) override { return nullptr; }

private:
    struct Controls {
        std::array<CContainerUI*, 7> groups{};  // rule order
        CControlUI* transitionGroup = nullptr;
        CControlUI* backgroundGroup = nullptr;
        CControlUI* modeName = nullptr;
        std::array<COptionUI*, 7> directions{};
        CSliderUI* speed = nullptr;
        CControlUI* directionLoops = nullptr;
        CControlUI* colourLoops = nullptr;
        std::array<COptionUI*, 8> transitionColours{};
        std::array<COptionUI*, 8> backgroundColours{};
        CCheckBoxUI* coloursEnabled = nullptr;
        CControlUI* rgbSwatch = nullptr;
        CControlUI* stepSwatch = nullptr;
        std::array<CComboUI*, kPositions> switchLists{};
        std::array<COptionUI*, kPositions> positions{};
        CControlUI* voiceLevelDisplay = nullptr;
        CSliderUI* voiceLevel = nullptr;
        CCheckBoxUI* voiceEnable = nullptr;
        CCheckBoxUI* testEnable = nullptr;
        COptionUI* voiceRhythm = nullptr;
        COptionUI* voiceClassic = nullptr;
        CCheckBoxUI* power = nullptr;
    };

    void EnsureBuilt();
    void LookupControls();
    void BuildSwitchLists();
    void ApplyModeLayout(const UiString& rule);
    void ShowRecordFields();
    void ShowModeName(int position);

    void ChooseSwitchPosition(int position);
    void ApplyLedSwitch(int position);
    void OnSelectChanged(CControlUI* sender);
    void OnTextChanged(CControlUI* sender);
    void OnKillFocus(CControlUI* sender);
    void OnSliderChanged(CControlUI* sender, bool released);
    void SetTransitionBgEnable(bool enabled);
    void ChooseColour(bool transition, int colour);
    void PickRecordColour(bool step);
    void FollowDpiColour();

    std::array<std::uint8_t, 3>* Record();
    void RaiseCommand(int code);

    CWindowWnd& owner_;
    Controls c_;
    std::map<int, UiString> modeRules_;
    std::atomic<int> currentRecord_{0};
    bool built_ = false;
};
