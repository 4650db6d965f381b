#pragma once
// The device-open call of each chip with the arguments the program always gives it: the built-in
// ids of the keyboard and the 58K chips, the layout's ids for the 421x chips.

enum class Chip { Keyboard832, Mouse58K, Mouse58KDriver, Mouse4217, Mouse4219, Mouse4230 };

// The library's result: 0 when the device is present and opened.
int OpenChipDevice(Chip chip);
