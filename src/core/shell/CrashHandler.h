#pragma once
// Writes "Vasqornix_4217.dmp" into the temporary folder when a fault goes unhandled on any thread.
#include <windows.h>

// Bit 0 of `flags`: install CrashDumpFilter for the whole process (the previous filter is not chained).
void InstallCrashHandler(int flags);
LONG WINAPI CrashDumpFilter(EXCEPTION_POINTERS* exception);
