#pragma once
// Records a macro from the live keyboard and mouse: every key press and release (system keys
// included) and every mouse-button press and release becomes a step, each after the first preceded
// by a delay step in the recording's delay mode. Input comes through the main window's
// RawInputDispatcher (keyboard and mouse registered with the input sink); no window procedure is
// replaced. The page owns one recorder and shows the steps as they come:
//
//   MacroRecorder recorder_;                                  // a member of the page
//   MacroRecordingSetup setup{entry, &MacroFormat_4217, repeat, RecordDelayMode::Real, 0, names};
//   recorder_.Start(mainWindow, setup, [this](const MacroStep& s) { AddRow(s); },
//                   [this] { StopRecording(); });             // the page's stop, at capacity
//   ...                                                       // "mouseenter"/"mouseleave":
//   recorder_.SetPointerOnRecordButton(true);
//   ...
//   if (auto recorded = recorder_.Stop()) { ...encode recorded->root into recorded->entry... }
//
// Only one recorder in the process records at a time: a second Start is refused while another
// recorder records. Auto-repeated presses (the same key message as the last recorded one) are
// dropped; the last-key values start afresh with each recording. Mouse movement and the wheel are
// not recorded, nor buttons while the pointer is over the record button, nor keys the devices have
// no code for; a mouse record with several button changes gives one step each. Each event is recorded
// only when the macro with it (and its delay) still fits the format's capacity; the first one that
// does not ends the recording: nothing more is added and the capacity callback runs once, so the
// page stops with the macro intact. Both callbacks may call Stop. User-interface thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <windows.h>

#include "core/data/MacroEntry.h"
#include "core/input/RawInputDispatcher.h"
#include "macro/format/DeviceMacroFormat.h"

// The page's delay options, by their numbers: real time between events, the fixed delay, none.
enum class RecordDelayMode { Real = 0, Fixed = 1, None = 2 };

struct MacroRecordingSetup {
    MacroEntryPtr entry;                       // the macro picked when the recording starts
    const DeviceMacroFormat* format = nullptr; // the chip's format: steps, captions, capacity
    MacroRepeatSettings repeat;                // what the macro will be stored with (its frame size)
    RecordDelayMode delayMode = RecordDelayMode::Real;
    std::int64_t fixedDelayMs = 0;             // the fixed delay field in ms; clamped by the format
    ModifierNames modifierNames;               // captions of Ctrl, Shift, Alt and the Windows keys
};

// What a stopped recording gives the page to store.
struct RecordedMacro {
    MacroEntryPtr entry;                  // the macro picked at the start, whatever is picked now
    std::unique_ptr<MacroStepNode> root;  // the steps, presses never released already taken out
    bool balanced = true;                 // false: steps were taken out, the shown rows differ
    bool reachedCapacity = false;         // the recording ended because the next event did not fit
};

class MacroRecorder final : public RawInputReceiver {
public:
    using StepAdded = std::function<void(const MacroStep& step)>;
    using CapacityReached = std::function<void()>;

    enum class State { Idle = 0, Started = 1, Recording = 2 };  // the pages' `recording` values

    MacroRecorder() = default;
    ~MacroRecorder();
    MacroRecorder(const MacroRecorder&) = delete;
    MacroRecorder& operator=(const MacroRecorder&) = delete;

    // Starts recording into `setup.entry`: the recording counters are cleared, the pointer counts as
    // over the record button (it was just clicked). False, nothing changed, when this or another
    // recorder records, or the setup has no entry or no format, or `mainWindow` is none.
    bool Start(HWND mainWindow, MacroRecordingSetup setup, StepAdded onStep, CapacityReached onFull = {});
    // Ends the recording and gives its steps; none when it was not recording.
    std::optional<RecordedMacro> Stop();

    State CurrentState() const { return state_; }
    bool IsRecording() const { return state_ != State::Idle; }
    // The recorder that records now, none when none does.
    static const MacroRecorder* Active();

    void SetPointerOnRecordButton(bool over) { pointerOnRecordButton_ = over; }
    bool PointerOnRecordButton() const { return pointerOnRecordButton_; }
    // The fixed delay may change while recording (the page's field); clamped by the format.
    void SetFixedDelay(std::int64_t milliseconds) { setup_.fixedDelayMs = milliseconds; }

    // The dispatcher's entry; public so that a benchmark can feed records without the window system.
    void OnRawInput(const RAWINPUT& input) override;

private:
    void OnKey(const RAWKEYBOARD& key, std::int64_t now);
    void OnMouse(const RAWMOUSE& mouse, std::int64_t now);
    // Adds the delay (when due) and the steps of one event, or ends the recording when they do not fit.
    bool Record(const std::vector<MacroStep>& steps, std::int64_t now);
    void Detach();

    MacroRecordingSetup setup_;
    StepAdded onStep_;
    CapacityReached onFull_;
    std::unique_ptr<MacroStepNode> root_;
    HWND window_ = nullptr;
    State state_ = State::Idle;
    bool full_ = false;
    bool pointerOnRecordButton_ = false;
    std::int64_t lastEventTime_ = 0;
    USHORT lastVirtualKey_ = 0;
    UINT lastKeyMessage_ = 0;
};
