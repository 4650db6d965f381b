#include "devices/core/Family58k.h"

#include <algorithm>

#include "devices/core/DeviceSide.h"
#include "devices/core/Fields.h"
#include "devices/core/Layout58k.h"

namespace vq::m58k {
namespace {

using namespace l58k;
constexpr int kNameBytes = 32, kNameReadBytes = 34;

bool ValidLevel(int level) { return level >= 0 && level < kLevels; }
bool ValidBlock(int block) { return block >= 0 && block < kFireBlockCount; }
int FireOffset(int block, int field) { return ValidBlock(block) ? FireBlockOffset(block) + field : -1; }

// Where the macro's name lies for `address`, or -1 when the name is not inside the area.
int MacroNameOffset(const ChipInfo& chip, int address) {
    const int offset = address - chip.macroNameBack;
    return offset >= kMacroArea && offset <= chip.macroAreaEnd - kNameBytes ? offset : -1;
}

// The bytes a macro's own length field covers, clipped to the chip's maximum and the area.
int MacroExtent(const ChipInfo& chip, const BYTE* data, int room) {
    const int extent = chip.macroLengthBytes == 1 ? data[1] + 2 : data[1] * 256 + data[2] + 3;
    return std::min({extent, chip.macroMaxExtent, room});
}

int MoveStage(Image& image, const ChipInfo& chip, int stage) {
    const int steps = std::clamp(image.U8(kCpiStep), 1, kLevels);
    if (chip.chip == Chip::Mouse58kDriver) {
        const int current = image.U8(kDriverBytes);
        const int next = stage < 0 ? ((current & 0x0F) + 1) % steps : stage;
        if (!ValidLevel(next)) return -1;
        image.Set8(kDriverBytes, (current & 0xF0) | next);
        return 0;
    }
    const int next = stage < 0 ? (image.U8(kCurrentStage) + 1) % steps : stage;
    if (!ValidLevel(next)) return -1;
    image.Set8(kCurrentStage, next);
    image.Set8(kCurrentStage + 1, 255 - next);
    return 0;
}

int SwitchProfile(Image& image, const ChipInfo& chip, int profile) {
    if (profile < 0 || profile >= chip.profiles) return -1;
    image.Set8(kKeyMode, profile);
    return 0;
}

void Current(const Image& image, const ChipInfo&, int& profile, int& stage) {
    profile = image.U8(kKeyMode);
    stage = image.U8(kCurrentStage);
}

}  // namespace

int Open(const char* name, int vid, int pid) { return vq::Open(name, {vid, pid}, vid, pid); }

int OpenDriver(const char* name, int vid, int pid, int d0, int d1, int d2, int d3) {
    return Device().Call(name, {vid, pid, d0, d1, d2, d3}, CallKind::Plain, [&](Session& s) {
        if (!s.IdsMatch(vid, pid)) return -1;
        int at = kDriverBytes;
        for (int value : {d0, d1, d2, d3}) s.image.Set8(at++, value);
        return 0;
    });
}

int WriteDriverBytes(const char* name, int d0, int d1, int d2, int d3) {
    return SetBytes(name, {d0, d1, d2, d3}, kDriverBytes, {d0, d1, d2, d3});
}

int SetImage(const char* name, const BYTE* image, int length, int mode) {
    const int accepted = mode == 0 || mode == 1 ? length : -1;   // import or profile reset only
    return WriteWholeImage(name, {image, length, mode}, image, accepted, CallKind::Reenumerates);
}

int WriteAll(const char* name, int length) {
    return Device().Call(name, {length}, CallKind::Plain,
                         [&](Session& s) { return length == s.image.Size() ? 0 : -1; });
}

int ReadValue(const char* name, int address, int length, BYTE* buffer) {
    return GetBuffer(name, {address, length, buffer}, length > 0 ? address : -1, length, buffer);
}

int WriteValue(const char* name, int address, int length, const BYTE* buffer) {
    return SetBuffer(name, {address, length, LogArg::Bytes(buffer, length)}, length > 0 ? address : -1,
                     length, buffer);
}

int GetCpiStep(const char* name, int* step) { return GetByteInts(name, {step}, kCpiStep, {step}); }
int SetCpiStep(const char* name, int step) { return SetByteInRange(name, step, kCpiStep, 1, kLevels); }

int GetCurrentStage(const char* name, int* stage) {
    return GetByteInts(name, {stage}, kCurrentStage, {stage});
}
int SetCurrentStage(const char* name, int stage) {
    return SetBytes(name, {stage}, ValidLevel(stage) ? kCurrentStage : -1, {stage, 255 - stage});
}

int GetDriverCurrent(const char* name, int* value) {
    return GetByteInts(name, {value}, kDriverBytes, {value});
}
int SetDriverCurrent(const char* name, int value) {
    return SetByteInRange(name, value, kDriverBytes, 0, 255);
}

int GetCpiValue(const char* name, int* value, int level) {
    return GetWord(name, {value, level}, ValidLevel(level) ? kCpiValues + 2 * level : -1, value);
}
int SetCpiValue(const char* name, int value, int level) {
    return SetWord(name, {value, level}, ValidLevel(level) ? kCpiValues + 2 * level : -1, value);
}

int GetCpiRgb(const char* name, int* red, int* green, int* blue, int level) {
    return GetByteInts(name, {red, green, blue, level},
                       ValidLevel(level - 1) ? kCpiColours + 3 * (level - 1) : -1, {red, green, blue});
}
int SetCpiRgb(const char* name, int red, int green, int blue, int level) {
    return SetBytes(name, {red, green, blue, level},
                    ValidLevel(level - 1) ? kCpiColours + 3 * (level - 1) : -1, {red, green, blue});
}

namespace {
int ButtonAt(int profile, int button) {
    return profile >= 0 && profile < 2 && button >= 0 && button < kButtonsPerProfile
               ? ButtonOffset(profile, button)
               : -1;
}
}  // namespace

int GetButton(const char* name, int profile, int button, BYTE* type, BYTE* b1, BYTE* b2) {
    return GetBytes(name, {profile, button, type, b1, b2}, ButtonAt(profile, button), {type, b1, b2});
}
int SetButton(const char* name, int profile, int button, int type, int b1, int b2) {
    return SetBytes(name, {profile, button, type, b1, b2}, ButtonAt(profile, button), {type, b1, b2});
}

int GetKeyMode(const char* name, int* profile) { return GetByteInts(name, {profile}, kKeyMode, {profile}); }
int SetKeyMode(const char* name, int profile) { return SetByteInRange(name, profile, kKeyMode, 0, 1); }

int GetSetting(const char* name, int* value, int offset) { return GetByteInts(name, {value}, offset, {value}); }
int SetSetting(const char* name, int value, int offset) { return SetBytes(name, {value}, offset, {value}); }

int GetSpecialKeys(const char* name, int* b4cpi, int* lcpi, int* firefn, int* savekey) {
    return GetByteInts(name, {b4cpi, lcpi, firefn, savekey}, kSpecialKeys, {b4cpi, lcpi, firefn, savekey});
}
int SetSpecialKeys(const char* name, int b4cpi, int lcpi, int firefn, int savekey) {
    return SetBytes(name, {b4cpi, lcpi, firefn, savekey}, kSpecialKeys, {b4cpi, lcpi, firefn, savekey});
}

int GetFireMacro(const char* name, int block, BYTE* m0, BYTE* m1, BYTE* m2) {
    return GetBytes(name, {block, m0, m1, m2}, FireOffset(block, kFireMacroBytes), {m0, m1, m2});
}
int GetFireRgb(const char* name, int* red, int* green, int* blue, int block) {
    return GetByteInts(name, {red, green, blue, block}, FireOffset(block, kFireColour), {red, green, blue});
}
int SetFireRgb(const char* name, int red, int green, int blue, int block) {
    return SetBytes(name, {red, green, blue, block}, FireOffset(block, kFireColour), {red, green, blue});
}
int GetFireYAxis(const char* name, int block, int* y) {
    return GetByteInts(name, {block, y}, FireOffset(block, kFireYAxis), {y}, true);
}
int SetFireYAxis(const char* name, int block, int y) {
    return SetBytes(name, {block, y}, FireOffset(block, kFireYAxis), {y});
}
int GetFireBuffer(const char* name, int block, BYTE* buffer, int length) {
    return GetBuffer(name, {block, buffer, length}, length == kFireBufferBytes ? FireOffset(block, 0) : -1,
                     kFireBufferBytes, buffer);
}
int SetFireBuffer(const char* name, int block, const BYTE* buffer, int length) {
    return SetBuffer(name, {block, buffer, length}, length == kFireBufferBytes ? FireOffset(block, 0) : -1,
                     kFireBufferBytes, buffer);
}

int GetMacro(const char* name, int address, BYTE* macroName, BYTE* data) {
    return Device().Call(name, {address, macroName, data}, CallKind::Plain, [&](Session& s) {
        const int nameAt = MacroNameOffset(s.chip, address);
        if (nameAt < 0 || !macroName || !data) return -1;
        const int dataAt = nameAt + kNameBytes;
        const int room = s.chip.macroAreaEnd - dataAt;
        BYTE head[3] = {};
        for (int i = 0; i < 3 && i < room; ++i) head[i] = static_cast<BYTE>(s.image.U8(dataAt + i));
        const int extent = MacroExtent(s.chip, head, room);
        s.image.CopyOut(nameAt, kNameBytes, macroName);
        std::fill(macroName + kNameBytes, macroName + kNameReadBytes, 0);
        s.image.CopyOut(dataAt, extent, data);
        std::fill(data + extent, data + s.chip.macroReadBuffer, 0);
        return 0;
    });
}

int SetMacro(const char* name, int address, const BYTE* macroName, const BYTE* data) {
    return Device().Call(name, {address, macroName, data}, CallKind::Plain, [&](Session& s) {
        const int nameAt = MacroNameOffset(s.chip, address);
        if (nameAt < 0 || !macroName || !data) return -1;
        const int dataAt = nameAt + kNameBytes;
        s.image.CopyIn(nameAt, kNameBytes, macroName);
        s.image.CopyIn(dataAt, MacroExtent(s.chip, data, s.chip.macroAreaEnd - dataAt), data);
        return 0;
    });
}

}  // namespace vq::m58k

namespace vq {

const DeviceSide kDeviceSide58k = {m58k::MoveStage, m58k::SwitchProfile, m58k::Current};

}  // namespace vq
