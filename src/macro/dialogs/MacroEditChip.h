#pragma once
// What tells the six macro step and name dialogs apart: names, the limits of their entries and the
// few features only some of them have. One descriptor per dialog class.
#include <windows.h>

enum class DelayEntryStyle {
    DigitsOnly,    // the native digits-only style: no minus sign can be typed
    SignedNumber,  // the signed-number check: a refused text becomes "0"
};

struct MacroEditChip {
    const wchar_t* className;  // "MacroEdit_4217": window class and title
    const wchar_t* layout;     // "XML\\MacroEdit_4217.xml"
    const wchar_t* suffix;     // "_4217", the end of every control name; empty on the keyboard's dialog
    UINT nameLimit;            // characters of a name (modes 0, 1); 0: no limit
    DelayEntryStyle delayStyle;
    int delayMax;              // the delay entry holds 0..delayMax
    bool moveAxisModes;        // asks single-axis moves (modes 7 and 8)
    bool hasMouseButtonList;   // asks mouse buttons (mode 9)
    // A released modifier shows its own name, "Special" beside it and gives its modifier bit; else
    // every key gives its device key code and the second text stays as laid out.
    bool modifierTexts;
    // EditStep gives the first text's number in the delay and text modes too (else the value stays).
    bool valueFromFirstText;
    bool refreshLayoutWhenReady;
    const wchar_t* traceSeparator;  // notification trace: sender, separator, type, terminator
    const wchar_t* traceTerminator;
};

extern const MacroEditChip kMacroEditKeyboard, kMacroEdit58K, kMacroEdit58KDriver, kMacroEdit4217,
    kMacroEdit4219, kMacroEdit4230;
