#pragma once
// Names the user types become file names inside the macro data directory; only plain names of
// one folder entry are accepted.
#include <string_view>

// False for an empty name, a name holding \ / : * ? " < > | or a control character, "." or "..",
// a name that begins or ends with a blank or ends with a dot, and a reserved device name
// (CON, PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, also with an extension).
bool IsPlainFileName(std::wstring_view name);
