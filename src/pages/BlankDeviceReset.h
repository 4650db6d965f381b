#pragma once
// A blank device gets its first default image once per chip and run: a device that comes back
// blank again must not be reset without end.

// True the first time it is asked for `chip` (any object standing for the chip) in this run.
bool TakeBlankDeviceReset(const void* chip);
