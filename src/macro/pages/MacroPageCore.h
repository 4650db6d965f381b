#pragma once
// What the macro file pages and the macro library pages share: the step list of the shown macro and
// its editing (the step menu), the insert combo, the delay, repeat and stop options, the record
// button, and the one tail every change of a macro runs: encode the steps into the macro's bytes,
// bring its device copy up to date, rewrite the file that holds it.
//
// A page kind derives from it and supplies the seam: its layout, the macro the steps belong to,
// the file that holds that macro and the notifications of its own name list or folder tree.
//
//   class MacroFilePage : public MacroPageCore { ... ShownMacro: the picked row's entry ... };
//
// Everything runs on the user-interface thread; device calls go through the chip's access objects
// (each takes its library's lock). A command that changes a macro is refused while the main
// window's progress box is open, because a worker is then using the same device.
#include "macro/list/MacroListUI.h"
#include "macro/pages/MacroPageChip.h"
#include "macro/record/MacroRecorder.h"
#include "toolkit/UiToolkit.h"

class MainFrame;

class MacroPageCore : public CContainerUI, public INotifyUI, public IDialogBuilderCallback {
public:
    ~MacroPageCore() override;

    const MacroPageChip& Chip() const { return chip_; }
    // 0 idle, 1 recording with no event yet, 2 recording.
    int RecordingState() const { return static_cast<int>(recorder_.CurrentState()); }

protected:
    MacroPageCore(MainFrame& owner, const MacroPageChip& chip);

    // The seam of the page kinds.
    // Which kind the page is (the device copy of the 58K family re-sends differently).
    virtual MacroPageKind Kind() const = 0;
    // The layout file, "@" standing for the chip suffix ("XML\\MacroManagerFile_@.xml").
    virtual const wchar_t* LayoutPattern() const = 0;
    // The macro whose steps the step list shows and edits; none when no macro is picked.
    virtual MacroEntryPtr ShownMacro() const = 0;
    // Rewrites the file that holds the macro (the store file, or the macro's folder file).
    virtual bool WriteHolderOf(const MacroEntryPtr& entry) = 0;
    // The layout is built: find the kind's controls and fill them.
    virtual void OnLayoutBuilt() = 0;
    // The kind's own notifications (its list or tree, its menu commands); true when it acted.
    virtual bool HandleKindNotification(UiNotification& notification) = 0;

    // Shared services of both kinds.
    UiString Name(const wchar_t* stem) const { return UiString(stem) + chip_.suffix; }
    CControlUI* Find(const wchar_t* stem) const;
    // The notification came from one of the page's two lists (menus send their items so).
    bool FromOwnLists(const UiNotification& notification) const;
    bool SenderIs(const UiNotification& notification, const wchar_t* stem) const;
    // A command may change macros now: no worker holds the device and no recording runs.
    bool CommandsAllowed() const;
    // Shows the macro's steps and repeat settings (empty list for none).
    void ShowMacro(const MacroEntry* entry);
    void ClearSteps();
    // The tail of every step change: the shown steps become the macro's bytes, its device copy
    // follows, the holder file is rewritten.
    void CommitSteps();
    // Steps as the entry's bytes (the 421x chips close them with their terminator).
    void EncodeSteps(const MacroStepNode& root, MacroEntry& entry) const;
    // The tail of a change made to the bytes themselves (repeat and stop settings).
    void CommitBytes(const MacroEntryPtr& entry);
    void EnableControl(const wchar_t* stem, bool enabled);
    // The step dialog of the chip.
    std::unique_ptr<MacroEditDialog> Dialog(MacroEditMode mode) const;
    MacroRepeatSettings Settings() const;

    MainFrame& ownerWindow;
    const MacroPageChip& chip_;
    MacroListUI* contentList = nullptr;
    int delayMode = 0;  // 0 real time, 1 the fixed delay, 2 no delays
    int stopMode = 0;
    int repeatMode = 0;
    bool pointerOnRecordButton = false;

private:
    UiString LayoutFile() const;
    void MadeByLayoutHook() override;
    void InitialisationHook() override;
    void ReceiveNotification(UiNotification& notification) final;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;
    bool HandleSharedNotification(UiNotification& notification);

    // Step menu.
    void EditPickedStep();
    bool EditDelayStep(MacroStepNode& node);
    bool EditKeyStep(MacroStepNode& node);
    bool EditButtonStep(MacroStepNode& node);
    bool EditMoveStep(MacroStepNode& node);
    void DeletePickedStep();
    // Insert combo.
    void InsertMacroContent();
    // Options.
    void ChooseRepeatMode(const MacroPageOption& option);
    void ChooseStopMode(const MacroPageOption& option);
    void ShowOptions();
    void KeepCount();
    void KeepFixedDelay();
    void ApplyRepeatSettings();
    // Record button.
    void StartMacroRecording();
    void StopMacroRecording();
    void ShowRecordButton();
    void EnableEditControls(bool enabled);
    void AddRecordedStep(const MacroStep& step);
    void OpenMenu(const UiNotification& notification);

    MacroRecorder recorder_;
};
