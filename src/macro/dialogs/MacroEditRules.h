#pragma once
// The rules of the step dialogs' entries and key capture, free of window code.
#include <optional>

#include <windows.h>

#include "macro/dialogs/MacroEditChip.h"
#include "macro/dialogs/MacroEditMode.h"
#include "toolkit/resources/UiString.h"

// The leading decimal integer of a text: leading blanks, an optional sign, digits; 0 when there
// are none. Values past the int range stay at its ends.
int LeadingNumber(const UiString& text);

// The text an entry holding `text` is set to so that its number stays within low..high: the
// nearer bound as decimal text, none while the number is inside.
std::optional<UiString> BoundedEntryText(const UiString& text, int low, int high);

inline constexpr int kMoveMin = -128, kMoveMax = 127;

// The mode a dialog really asks: a mode it does not have (single-axis moves without them, the
// mouse-button list on the keyboard's dialog, 4, unknown numbers) asks a name.
MacroEditMode EffectiveMode(int mode, const MacroEditChip& chip);

// What a key capture keeps of a key release.
struct CapturedStepKey {
    UiString name;                  // the first text: the key's display name
    std::optional<UiString> kind;   // the second text: "Special" for a modifier, else empty; none: untouched
    int value;                      // modifier bit or device key code
};

// The step key of a raw keyboard record: none for presses (a key is taken when released) and for
// records that name no key. Raw input reports Shift, Ctrl and Alt by their generic codes; the left
// or right key is told from the scan code first, so a released modifier is captured as itself.
std::optional<CapturedStepKey> CaptureStepKey(const RAWKEYBOARD& key, bool modifierTexts);
