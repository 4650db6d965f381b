#pragma once
// Re-binding of 421x macro buttons after the device's macros changed. A type-16 button refers to
// a macro by its device slot; after an append, replace or delete the slots move, so each button
// finds its macro's name in the list from before the change and takes the slot that name has now.
#include <vector>

#include "core/data/DeviceRecordTypes.h"
#include "core/data/MacroEntry.h"

// Sends one button of the chip's button table: (table number, button index).
using WriteButtonCallback = void (*)(int table, int buttonIndex);
void WriteButtonCallback_4217(int table, int buttonIndex);
void WriteButtonCallback_4219(int table, int buttonIndex);
void WriteButtonCallback_4230(int table, int buttonIndex);

using ButtonTable421x = std::vector<ButtonEntry421x>;

// Re-points `entry` at every macro of `newList` named (ignoring case) as the macro that held its
// slot in `oldList`, writing the button once per match.
void RebindMacroButton(const MacroList& oldList, const MacroList& newList, ButtonEntry421x& entry,
                       WriteButtonCallback callback, int table);
// Every type-16 button of the tables given (none: skipped) but `excluded`.
void RebindMacroButtons(const ButtonEntry421x* excluded, const MacroList& oldList, const MacroList& newList,
                        WriteButtonCallback callback, ButtonTable421x* table0, ButtonTable421x* table1,
                        ButtonTable421x* table2);
// After the macro in `deletedSlot` left the device: its buttons are cleared, the others re-pointed.
void UnbindDeletedMacro(int deletedSlot, const MacroList& oldList, const MacroList& newList,
                        WriteButtonCallback callback, ButtonTable421x* table0, ButtonTable421x* table1,
                        ButtonTable421x* table2);
