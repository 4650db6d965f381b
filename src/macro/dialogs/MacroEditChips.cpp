#include "macro/dialogs/MacroEditChip.h"

// The 58K family counts delays in units of 8 ms in one byte, hence 255; the 421x chips keep 16-bit
// milliseconds; the keyboard's format too.
const MacroEditChip kMacroEditKeyboard{L"MacroEdit", L"XML\\MacroEdit.xml", L"", 0, DelayEntryStyle::DigitsOnly, 65535,
                                       false, false, false, true, false, L"-", L";"};
const MacroEditChip kMacroEdit58K{L"MacroEdit_58K", L"XML\\MacroEdit_58K.xml", L"_58K", 15, DelayEntryStyle::DigitsOnly,
                                  255, true, true, true, false, true, L"-", L";\n"};
const MacroEditChip kMacroEdit58KDriver{L"MacroEdit_58K_Driver", L"XML\\MacroEdit_58K_Driver.xml", L"_58K_Driver", 15,
                                        DelayEntryStyle::SignedNumber, 255, true, true, true, false, true, L"-", L";"};
const MacroEditChip kMacroEdit4217{L"MacroEdit_4217", L"XML\\MacroEdit_4217.xml", L"_4217", 7,
                                   DelayEntryStyle::SignedNumber, 65534, false, true, true, false, true, L"-", L";"};
const MacroEditChip kMacroEdit4219{L"MacroEdit_4219", L"XML\\MacroEdit_4219.xml", L"_4219", 7,
                                   DelayEntryStyle::SignedNumber, 65534, false, true, true, false, true, L"-", L";\n"};
const MacroEditChip kMacroEdit4230{L"MacroEdit_4230", L"XML\\MacroEdit_4230.xml", L"_4230", 7,
                                   DelayEntryStyle::SignedNumber, 65534, false, true, true, false, true,
                                   L"---MacroEdit_4230----", L";"};
