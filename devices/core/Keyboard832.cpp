#include "devices/core/Keyboard832.h"

#include <algorithm>

#include "devices/core/DeviceSide.h"
#include "devices/core/Fields.h"
#include "devices/core/Layout832.h"

namespace vq::k832 {
namespace {

using namespace l832;

bool ValidProfile(int profile) { return profile == 0 || profile == 1; }
int LedOffset(int profile) { return ValidProfile(profile) ? kLedRecords + 4 * profile : -1; }

int SwitchProfile(Image& image, const ChipInfo&, int profile) {
    if (!ValidProfile(profile)) return -1;
    image.Set8(kProfileIndex, profile);
    return 0;
}

}  // namespace

int GetProfile(const char* name, int profile, BYTE* block) {
    return GetBuffer(name, {profile, block}, ValidProfile(profile) ? ProfileOffset(profile) : -1,
                     kProfileBlockBytes, block);
}
int WriteProfile(const char* name, int profile, const BYTE* block) {
    return SetBuffer(name, {profile, block}, ValidProfile(profile) ? ProfileOffset(profile) : -1,
                     kProfileBlockBytes, block);
}

int GetLed(const char* name, int profile, BYTE* type, BYTE* speed, BYTE* brightness, BYTE* sync) {
    return GetBytes(name, {profile, type, speed, brightness, sync}, LedOffset(profile),
                    {type, speed, brightness, sync});
}
int WriteLed(const char* name, int profile, int type, int speed, int brightness, int sync) {
    return SetBytes(name, {profile, type, speed, brightness, sync}, LedOffset(profile),
                    {type, speed, brightness, sync});
}

int GetMacro(const char* name, int slot, BYTE* macroName, BYTE* data) {
    return Device().Call(name, {slot, macroName, data}, CallKind::Plain, [&](Session& s) {
        if (slot < 0 || slot >= kMacroSlotCount || !macroName || !data) return -1;
        const int at = MacroOffset(slot);
        BYTE stored[kMacroNameBytes];
        s.image.CopyOut(at, kMacroNameBytes, stored);
        if (std::all_of(stored, stored + kMacroNameBytes, [](BYTE b) { return b == 0; })) return 1;
        // The name is kept big-endian; the keyboard name lookup wants the program's own order.
        for (int i = 0; i < kMacroNameBytes; i += 2) {
            macroName[i] = stored[i + 1];
            macroName[i + 1] = stored[i];
        }
        s.image.CopyOut(at + kMacroNameBytes, kMacroDataBytes, data);
        return 0;
    });
}

int WriteMacro(const char* name, int slot, const BYTE* macroName, const BYTE* data) {
    return Device().Call(name, {slot, macroName, data}, CallKind::Plain, [&](Session& s) {
        if (slot < 0 || slot >= kMacroSlotCount || !macroName || !data) return -1;
        s.image.CopyIn(MacroOffset(slot), kMacroNameBytes, macroName);
        s.image.CopyIn(MacroOffset(slot) + kMacroNameBytes, kMacroDataBytes, data);
        return 0;
    });
}

int GetProfileIndex(const char* name, int* index) {
    return GetByteInts(name, {index}, kProfileIndex, {index});
}
int WriteProfileIndex(const char* name, int index) { return SetByteInRange(name, index, kProfileIndex, 0, 1); }

}  // namespace vq::k832

namespace vq {

// The keyboard has no DPI button and raises no device events.
const DeviceSide kDeviceSide832 = {nullptr, k832::SwitchProfile, nullptr};

}  // namespace vq
