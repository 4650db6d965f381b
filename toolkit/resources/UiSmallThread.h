#pragma once
// A job run once on a thread of its own with a small stack: under Wine a thread's whole stack counts in the
// working set, and the default one is a megabyte or more.
#include <functional>

#include <windows.h>

// False when no thread could be started: the job is then not run (the caller does the work itself).
bool UiRunOnSmallThread(std::function<void()> job, SIZE_T stackBytes = 256 * 1024);
