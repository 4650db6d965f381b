#pragma once
// The keyboard's macro window: a modeless pop-up over the main window that lists the macros of
// KeyboardMacroList, shows the picked one as step rows, records keys and mouse buttons through
// low-level hooks, edits, deletes and inserts steps, sets the delay and repeat options, and keeps
// the list in the keyboard macro file after every change. It never talks to the keyboard: the
// keyboard page sends the macros assigned to keys.
//
//   MacroManger::Show(mainFrame);   // opens the manager, or brings the open one forward
//
// One manager at a time: the hooks and CurrentMacroManager are process-wide. The hooks are
// installed only while a recording runs and go with it (stop, close, destruction). Everything runs
// on the user-interface thread; Windows calls the hook procedures there while it pumps messages.
#include <cstdint>
#include <vector>

#include "core/data/MacroEntry.h"
#include "macro/dialogs/MacroEditMode.h"
#include "macro/format/MacroFormatTypes.h"
#include "macro/insert/InsertedSteps.h"
#include "macro/list/MacroListUI.h"
#include "toolkit/UiToolkit.h"

class MacroManger final : public WindowImplBase {
public:
    // The open manager brought forward, or a new one over `owner`; none when its window could not
    // be made. The object deletes itself when its window goes.
    static MacroManger* Show(CWindowWnd& owner);

    int Recording() const { return recording; }
    MacroListUI* StepList() const { return stepList_; }

private:
    explicit MacroManger(CWindowWnd& owner);
    ~MacroManger() override;

    const wchar_t* ClassNameToRegister() const override { return L"MacroManagerPage"; }
    UiString LayoutFileName() override { return L"XML\\MacroManagerPage.xml"; }
    void AfterFinalMessage(HWND window) override;
    void OnLayoutReady() override;
    void ReceiveNotification(UiNotification& notification) override;
    CControlUI* MakeCustomControl(const wchar_t* tag) override;
    bool OnClick(const UiString& name);
    void OpenMenu(const UiNotification& notification);

    // Options.
    void ChooseDelayMode(int mode);
    void ChooseRepeatMode(int mode);
    void ShowRepeatMode();
    void KeepFixedDelay();
    void KeepRepeatCount();

    // Macro list.
    void FillMacroList();
    int PickedMacro() const;
    MacroEntryPtr PickedEntry() const;
    void NewMacro();
    void RenameMacro();
    void DeleteMacro();
    void ImportMacros();
    void ExportMacros();
    // A name as the keyboard's record keeps it; false for an empty one.
    static bool TakeName(UiString& name);

    // Steps.
    int PickedStep() const;
    void EditPickedStep();
    bool EditDelayStep(MacroStepNode& node);
    bool EditKeyStep(MacroStepNode& node);
    bool EditMoveStep(int picked);
    void DeleteStep();
    void InsertMacroContent();
    bool Confirmed();
    // The questions of inserts and edits, in the keyboard's format.
    StepInserter Inserter();
    std::unique_ptr<MacroEditDialog> Dialog(MacroEditMode mode);

    // The picked macro's bytes from the steps shown, then the file.
    void CommitSteps();
    void EncodeKeyboardMacro(MacroEntry& entry) const;
    void DecodeKeyboardMacro(const MacroEntry& entry);
    bool KeyboardMacroFits(const std::vector<MacroStep>& added) const;
    bool SaveKeyboardMacros();
    MacroRepeatSettings Settings() const;

    // Recording.
    void StartRecording();
    void StopRecording();
    void InstallKeyboardHook();
    void InstallMouseHook();
    static void RemoveHooks();
    void DisableEditing() { EnableEditing(false); }
    void EnableEditing(bool enabled = true);
    void ShowRecordButton();
    void OnKeyboardHook(WPARAM message, const KBDLLHOOKSTRUCT& event);
    void OnMouseHook(WPARAM message, const MSLLHOOKSTRUCT& event);
    void AddMouseButtonStep(WPARAM message, const MSLLHOOKSTRUCT& event);
    // Adds the step, after a delay row by the delay mode unless it is the first event; false (nothing
    // added) when it does not fit the macro.
    bool RecordStep(const MacroStep& step);
    static LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);

    CControlUI* Find(const wchar_t* name);
    void Enable(const wchar_t* name, bool enabled);

    CWindowWnd& owner;
    int recording = 0;    // 0 idle, 1 recording with no event yet, 2 after the first event
    int delayMode = 0;    // 0 real delays, 1 the fixed delay of "delay_edit", 2 no delays
    int repeatMode = 0;   // 0 count of "circle_edit", 1 "circle_stop", 2 "circle_continue"
    std::int64_t lastEventTime = 0;
    bool pointerOnRecordButton = false;
    // The last recorded key event, whose repeats a held key sends are left out.
    WPARAM lastKeyMessage = 0;
    DWORD lastKeyCode = 0;
    MacroEntryPtr recordingInto_;  // the macro picked when the recording started
    CListUI* macroList_ = nullptr;
    MacroListUI* stepList_ = nullptr;
    CControlUI* countEdit_ = nullptr;  // "circle_edit"
};

// The manager open now (none when closed); the hook procedures forward to it.
extern MacroManger* CurrentMacroManager;
// The hooks of the running recording; none when no recording runs.
extern HHOOK MacroManagerKeyboardHook;
extern HHOOK MacroManagerMouseHook;
