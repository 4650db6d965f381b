#pragma once
// Where the program finds its own files and where the user's macro files live.
#include "toolkit/resources/UiString.h"

// Folder the user's macro files are kept in, derived from a temporary-folder path (no trailing
// separator). The usual "...\Temp\" gives its parent + "Vasqorn_MacroBin"; any other path gives
// the parent of that temporary folder; the result is never relative (a relative one gives the program
// folder, CPaintManagerUI::InstancePath()).
UiString MacroDataDirectoryFor(const UiString& tempPath);
// The same for this process's temporary folder (GetTempPathW).
UiString MacroDataDirectory();
// Creates the macro data directory when it is missing; true when it exists afterwards.
bool EnsureMacroDataDirectory();

// Lookup rule of the files the program ships and the user may override: the macro data
// directory first, then the program folder.
UiString LocateDataFile(const UiString& fileName);
