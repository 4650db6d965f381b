#pragma once
// The LED commands of the 4217 page's dispatcher (write worker): 8 LED settings (speed and light
// unless the device has the LED strip, then the mode), 12 the LED strip editor's current record,
// 13 the voice-control bytes, 14 the LED power.
bool IsLedCommand_4217(int code);
// True when the code is one of them and its writes succeeded.
bool ExecuteLedCommand_4217(int code);
