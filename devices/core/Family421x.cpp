#include "devices/core/Family421x.h"

#include <algorithm>

#include "devices/core/DeviceSide.h"
#include "devices/core/FactoryImage.h"
#include "devices/core/Fields.h"
#include "devices/core/Layout421x.h"
#include "devices/core/MacroStore421x.h"

namespace vq::m421x {
namespace {

using namespace l421x;

bool StripLayout(const Image& image, const ChipInfo& chip) {
    return chip.hasLedStrip && image.U8(kStripVariant) == 1;
}
int Profiles(const Image& image, const ChipInfo& chip) { return StripLayout(image, chip) ? 2 : chip.profiles; }
int FireBlocks(const Image& image, const ChipInfo& chip) {
    return StripLayout(image, chip) ? 7 : chip.fireBlocks;
}
bool ValidLevel(int level) { return level >= 0 && level < kLevels; }

int MoveStage(Image& image, const ChipInfo&, int stage) {
    const int count = image.U8(kCpiCount) < 1 || image.U8(kCpiCount) > kLevels ? 1 : image.U8(kCpiCount);
    const int next = stage < 0 ? image.U8(kCurrentLevel) % count + 1 : stage;
    if (!ValidLevel(next - 1)) return -1;
    image.Set8(kCurrentLevel, next);
    return 0;
}

int SwitchProfile(Image& image, const ChipInfo& chip, int profile) {
    if (profile < 0 || profile >= Profiles(image, chip)) return -1;
    image.Set8(kKeyMode, profile);
    return 0;
}

void Current(const Image& image, const ChipInfo&, int& profile, int& stage) {
    profile = image.U8(kKeyMode);
    stage = image.U8(kCurrentLevel);
}

// A breath-rate write of one to three fields from byte 21 on.
template <class... Values>
int SetBreath(const char* name, Log log, Values... values) {
    return SetBytes(name, log, kLedSpeed, {values...});
}

}  // namespace

int Open(const char* name, int vid, int pid, int fireMacroEnabled) {
    return vq::Open(name, {vid, pid, fireMacroEnabled}, vid, pid);
}

int LoadReadVariant(const char* name, int* variant, int* variant2) {
    return Device().Call(name, {variant, variant2}, CallKind::Plain, [&](Session& s) {
        if (!variant || !variant2) return -1;
        if (!HasValidHeader(s.image.Data(), s.image.Size(), s.chip)) return kVqBlankDevice;
        *variant = s.image.U8(kStripVariant);
        *variant2 = s.image.U8(kStripVariant);   // the program passes one address twice
        return 0;
    });
}

int WriteConfiguration(const char* name, const BYTE* image, int mode) {
    const int length = mode == 0 || mode == 1 ? 2048 : -1;
    return WriteWholeImage(name, {image, mode}, image, length, CallKind::Reenumerates);
}

int GetCurrentLevel(const char* name, int* level) { return GetByteInts(name, {level}, kCurrentLevel, {level}); }
int SetCurrentLevel(const char* name, int level) {
    return SetByteInRange(name, level, kCurrentLevel, 1, kLevels);
}
int GetLevelCount(const char* name, int* count) { return GetByteInts(name, {count}, kCpiCount, {count}); }
int SetLevelCount(const char* name, int count) { return SetByteInRange(name, count, kCpiCount, 1, kLevels); }

int GetCpiValue(const char* name, int level, int* value) {
    return GetWord(name, {level, value}, ValidLevel(level) ? kCpiValues + 2 * level : -1, value);
}
int SetCpiValue(const char* name, int level, int value) {
    return SetWord(name, {level, value}, ValidLevel(level) ? kCpiValues + 2 * level : -1, value);
}
int GetCpiColour(const char* name, int level, BYTE* red, BYTE* green, BYTE* blue) {
    return GetBytes(name, {level, red, green, blue}, ValidLevel(level) ? kCpiColours + 3 * level : -1,
                    {red, green, blue});
}
int SetCpiColour(const char* name, int level, int red, int green, int blue) {
    return SetBytes(name, {level, red, green, blue}, ValidLevel(level) ? kCpiColours + 3 * level : -1,
                    {red, green, blue});
}

int GetButton(const char* name, int profile, int button, BYTE* type, BYTE* b1, BYTE* b2, BYTE* b3) {
    return Device().Call(name, {profile, button, type, b1, b2, b3}, CallKind::Plain, [&](Session& s) {
        if (profile < 1 || profile > Profiles(s.image, s.chip) || button < 1 || button > kButtonsPerProfile ||
            !type || !b1 || !b2 || !b3)
            return -1;
        const int at = ButtonOffset(profile, button);
        *type = static_cast<BYTE>(s.image.U8(at));
        *b1 = static_cast<BYTE>(s.image.U8(at + 1));
        *b2 = static_cast<BYTE>(s.image.U8(at + 2));
        *b3 = static_cast<BYTE>(s.image.U8(at + 3));
        return 0;
    });
}

int SetButton(const char* name, int profile, int button, int type, int b1, int b2, int b3) {
    return Device().Call(name, {profile, button, type, b1, b2, b3}, CallKind::Plain, [&](Session& s) {
        if (profile < 1 || profile > Profiles(s.image, s.chip) || button < 1 || button > kButtonsPerProfile)
            return -1;
        int at = ButtonOffset(profile, button);
        for (int value : {type, b1, b2, b3}) s.image.Set8(at++, value);
        return 0;
    });
}

int GetKeyMode(const char* name, int* mode) { return GetByteInts(name, {mode}, kKeyMode, {mode}); }
int SetKeyMode(const char* name, int mode) {
    return Device().Call(name, {mode}, CallKind::Plain, [&](Session& s) {
        return SwitchProfile(s.image, s.chip, mode);
    });
}

int GetReportRate(const char* name, int* rate) { return GetByteInts(name, {rate}, kReportRate, {rate}); }
int SetReportRate(const char* name, int rate) {
    return Device().Call(name, {rate}, CallKind::Reenumerates, [&](Session& s) {
        if (rate < 0 || rate >= kReportRates) return -1;
        s.image.Set8(kReportRate, rate);
        return 0;
    });
}

int GetFireKey(const char* name, int key, int* count, int* time) {
    return Device().Call(name, {key, count, time}, CallKind::Plain, [&](Session& s) {
        if (key < 0 || key >= kFireKeyCount || !count || !time) return -1;
        *count = s.image.S16(kFireKeys + 4 * key);
        *time = s.image.U16(kFireKeys + 4 * key + 2);
        return 0;
    });
}

int SetFireKey(const char* name, int key, int count, int time) {
    return Device().Call(name, {key, count, time}, CallKind::Plain, [&](Session& s) {
        if (key < 0 || key >= kFireKeyCount) return -1;
        s.image.Set16(kFireKeys + 4 * key, count);
        s.image.Set16(kFireKeys + 4 * key + 2, time);
        return 0;
    });
}

int GetFireMacro(const char* name, int block, BYTE* data, int* b0, int* b1, int* c, int* d, int* e) {
    return Device().Call(name, {block, data, b0, b1, c, d, e}, CallKind::Plain, [&](Session& s) {
        if (block < 0 || block >= FireBlocks(s.image, s.chip) || !data || !b0 || !b1 || !c || !d || !e)
            return -1;
        const int at = FireBlockOffset(block);
        s.image.CopyOut(at, s.chip.fireDataBytes, data);
        int field = at + kFireB0;
        for (int* out : {b0, b1, c, d, e}) *out = s.image.U8(field++);
        return 0;
    });
}

int SetFireMacro(const char* name, int block, const BYTE* data, int b0, int b1, int c, int d, int e) {
    return Device().Call(name, {block, data, b0, b1, c, d, e}, CallKind::Plain, [&](Session& s) {
        if (block < 0 || block >= FireBlocks(s.image, s.chip) || !data) return -1;
        const int at = FireBlockOffset(block);
        s.image.CopyIn(at, s.chip.fireDataBytes, data);
        int field = at + kFireB0;
        for (int value : {b0, b1, c, d, e}) s.image.Set8(field++, value);
        return 0;
    });
}

int GetBreathRate(const char* name, int* speed, int* light) {
    return GetByteInts(name, {speed, light}, kLedSpeed, {speed, light});
}
int SetBreathRate(const char* name, int speed, int light) { return SetBreath(name, {speed, light}, speed, light); }
int GetBreathValue(const char* name, int* value) { return GetByteInts(name, {value}, kLedSpeed, {value}); }
int SetBreathValue(const char* name, int value) { return SetBreath(name, {value}, value); }
int GetBreathRateColour(const char* name, int* speed, int* light, int colourMode) {
    return GetByteInts(name, {speed, light, colourMode}, kLedSpeed, {speed, light});
}
int SetBreathRateColour(const char* name, int speed, int light, int colourMode) {
    return SetBreath(name, {speed, light, colourMode}, speed, light, colourMode);
}
int GetBreathMode(const char* name, int* mode) { return GetByteInts(name, {mode}, kLedMode, {mode}); }
int SetBreathMode(const char* name, int mode) { return SetBytes(name, {mode}, kLedMode, {mode}); }

int GetMacro(const char* name, int position, BYTE* macroName, BYTE* data, int* slot, int* length) {
    return Device().Call(name, {position, macroName, data, slot, length}, CallKind::Plain, [&](Session& s) {
        if (position < 0 || !macroName || !data || !slot || !length) return -1;
        const MacroStore421x store(s.image);
        if (position >= store.Count()) return 1;
        // A record longer than the chip takes (an imported or damaged image) is reported at the
        // chip's longest: the caller's buffer is sized for that, never for the record.
        const int kept = std::min(store.Length(position), s.chip.macroMaxLength);
        s.image.CopyOut(store.NameOffset(position), MacroStore421x::kNameBytes, macroName);
        s.image.CopyOut(store.DataOffset(position), kept, data);
        *slot = position + 1;
        *length = kept;
        return 0;
    });
}

int SetMacro(const char* name, int position, const BYTE* macroName, const BYTE* data, int length) {
    const Log log = {position, macroName, LogArg::Bytes(data, length), length};
    return Device().Call(name, log, CallKind::Plain, [&](Session& s) {
        MacroStore421x store(s.image);
        if (position == -1 && macroName && data) {
            if (length < 1 || length > s.chip.macroMaxLength) return 2;
            return store.Append(macroName, data, length) ? 0 : 2;
        }
        if (position < 0 || macroName || data || length != 0) return -1;
        if (position >= store.Count()) return 1;
        store.Remove(position);
        return 0;
    });
}

int CheckMacroLength(const char* name, int position, int newLength) {
    return Device().Call(name, {position, newLength}, CallKind::Plain, [&](Session& s) {
        if (position < 0) return -1;
        const MacroStore421x store(s.image);
        if (position >= store.Count()) return 1;
        if (newLength < 1 || newLength > s.chip.macroMaxLength) return 2;
        return store.FreeBytes() + store.Length(position) >= newLength ? 0 : 2;
    });
}

int SetMacroName(const char* name, int slot, const BYTE* macroName) {
    return Device().Call(name, {slot, macroName}, CallKind::Plain, [&](Session& s) {
        if (!macroName) return -1;
        const MacroStore421x store(s.image);
        if (slot < 1 || slot > store.Count()) return 1;
        s.image.CopyIn(store.NameOffset(slot - 1), MacroStore421x::kNameBytes, macroName);
        return 0;
    });
}

int GetStripRecord(const char* name, int record, BYTE* a, BYTE* b, BYTE* c) {
    return GetBytes(name, {record, a, b, c},
                    record >= 0 && record < kStripRecordCount ? kStripRecords + 3 * record : -1, {a, b, c});
}
int SetStripRecord(const char* name, int record, int a, int b, int c) {
    return SetBytes(name, {record, a, b, c},
                    record >= 0 && record < kStripRecordCount ? kStripRecords + 3 * record : -1, {a, b, c});
}

int GetLedPower(const char* name, int* off) {
    return Device().Call(name, {off}, CallKind::Plain, [&](Session& s) {
        if (!off) return -1;
        *off = s.image.U8(kLedPower) ? 0 : 1;   // inverted read: 0 while the LEDs are on
        return 0;
    });
}
int SetLedPower(const char* name, int on) { return SetBytes(name, {on}, kLedPower, {on}); }

int GetSwitchModes(const char* name, BYTE* modes) {
    return GetBuffer(name, {modes}, kSwitchModes, kSwitchModeCount, modes);
}
int SetSwitchModes(const char* name, const BYTE* modes) {
    return SetBuffer(name, {LogArg::Bytes(modes, kSwitchModeCount)}, kSwitchModes, kSwitchModeCount, modes);
}

int GetVoice(const char* name, BYTE* level, BYTE* enable, BYTE* test) {
    return GetBytes(name, {level, enable, test}, kVoice, {level, enable, test});
}
int SetVoice(const char* name, int level, int enable, int test) {
    return SetBytes(name, {level, enable, test}, kVoice, {level, enable, test});
}

namespace {
int ComboOffset(int slot) { return slot == 2 ? kComboSlot2 : slot == 4 ? kComboSlot4 : -1; }
}  // namespace

int GetComboKey(const char* name, int slot, BYTE* b0, BYTE* b1, BYTE* b2, BYTE* b3) {
    return GetBytes(name, {slot, b0, b1, b2, b3}, ComboOffset(slot), {b0, b1, b2, b3});
}
int SetComboKey(const char* name, int slot, int b0, int b1, int b2, int b3) {
    return SetBytes(name, {slot, b0, b1, b2, b3}, ComboOffset(slot), {b0, b1, b2, b3});
}
int GetRandomTime(const char* name, int* value) { return GetByteInts(name, {value}, kRandomTime, {value}); }
int SetRandomTime(const char* name, int value) { return SetByteInRange(name, value, kRandomTime, 0, 255); }

}  // namespace vq::m421x

namespace vq {

const DeviceSide kDeviceSide421x = {m421x::MoveStage, m421x::SwitchProfile, m421x::Current};

}  // namespace vq
