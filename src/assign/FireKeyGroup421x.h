#pragma once
// The fire-key group of the 421x pages: the limits of the count and time edits, the values of one
// fire key taken from its controls, and the write that re-codes the buttons bound to the key.
//
// The page reads the three controls on the user-interface thread when it raises the command and
// hands the values to the write worker, which calls WriteFireKey421x.
#include <optional>

#include "core/access/DeviceAccess421x.h"

inline constexpr int kMinFireCount = 2, kMaxFireCount = 15;   // shown; the device holds one less
inline constexpr int kMaxFireTime = 4096;

// "textchanged": a count above 15 or below 0 becomes "15", a time above 4096 or below 0 "4096";
// none when the text stays.
std::optional<UiString> LimitFireCountText(const UiString& text);
std::optional<UiString> LimitFireTimeText(const UiString& text);
// "killfocus" of a count edit: a count of 1, 0 or nothing becomes "2" and nothing is written;
// none when the count stands and the key is written.
std::optional<UiString> CorrectFireCountOnLeave(const UiString& text);

struct FireKeyValues {
    int count = 0;  // as the device holds it: the shown count less one
    int time = 0;
    bool continueFlag = false;
};
// The count and time are kept to what the edits allow (count 2 to 15, time 0 to 4096).
FireKeyValues FireKeyValuesFrom(const UiString& countText, const UiString& timeText, bool continueChecked);
// The count an edit shows for a device count: one more, within 2 to 15.
int ShownFireCount(int deviceCount);

// Fire key `key` (0 to 2) := `values`: every fire-key button of every table that carries the key's
// previous count and a time other than 0 is re-coded and sent, then the key itself. Write worker.
bool WriteFireKey421x(const DeviceAccess421x& access, int key, const FireKeyValues& values);
