#pragma once
// The values the device macro formats exchange with the macro pages: a step, the repeat and stop
// settings, and a decoded macro.
#include <cstdint>
#include <memory>
#include <string_view>

#include "macro/MacroStepNode.h"

// One step as it becomes a node of the step list: event type, value and caption.
struct MacroStep {
    std::int32_t eventType = 0;
    std::int32_t value = 0;
    UiString caption;
    bool operator==(const MacroStep&) const = default;
};

// The repeat and stop choice of a macro page, as plain values. The modes are the page's own
// numbers (its repeat and stop options); a repeat mode the chip does not know writes no repeat part.
struct MacroRepeatSettings {
    int repeatMode = 0;
    int count = 1;     // repeat mode 0: the count the user typed, as the count edit shows it
    int stopMode = 0;  // 58K family: 0 stop ("circle_stop_<chip>"), 1 continue; other chips ignore it
    bool operator==(const MacroRepeatSettings&) const = default;
};

// A decoded macro: the root of its steps (level -1, children at level 0 in byte order) and the
// settings the page shows afterwards. The flags say which parts the bytes held; settings a macro
// does not hold keep the page's values (the 4230 sets its own repeat mode when there is no pair).
struct DecodedMacro {
    std::unique_ptr<MacroStepNode> root = std::make_unique<MacroStepNode>();
    MacroRepeatSettings settings;
    bool repeatRead = false;  // the repeat part was in the bytes
    bool stopRead = false;    // 58K family: the stop flag was in the bytes
};

// Names the mouse chips' modifier steps show; the 4217 library page passes the language's texts.
struct ModifierNames {
    UiString ctrl = L"Control", shift = L"Shift", alt = L"Alt", leftWin = L"LWin", rightWin = L"RWin";
    // The name of a modifier bit (0x01, 0x02, 0x04, 0x08, 0x80); empty for any other value.
    std::wstring_view Of(std::int32_t bit) const;
};

// The repeat count typed in a count edit: its leading decimal number (0 when it has none), kept
// within 1..maxCount so that no count is stored as another mode's byte.
int RepeatCountFromText(std::wstring_view text, int maxCount);
