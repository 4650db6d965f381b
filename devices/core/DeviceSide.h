#pragma once
// What a chip does when the user acts on the device itself: the DPI button, a chosen stage,
// the profile switch. Used by the Sim_* exports.
#include "devices/core/Chip.h"
#include "devices/core/Image.h"

namespace vq {

struct DeviceSide {
    // Moves to `stage` in the chip's own base, or to the next stage when stage < 0. 0 or -1.
    int (*moveStage)(Image& image, const ChipInfo& chip, int stage);
    int (*switchProfile)(Image& image, const ChipInfo& chip, int profile);
    // The values a device event carries: profile 0-based, stage in the chip's base (chips that
    // raise device events only).
    void (*current)(const Image& image, const ChipInfo& chip, int& profile, int& stage);
};

extern const DeviceSide kDeviceSide58k, kDeviceSide421x, kDeviceSide832;

inline const DeviceSide& DeviceSideOf(Family family) {
    switch (family) {
        case Family::Mouse58k: return kDeviceSide58k;
        case Family::Mouse421x: return kDeviceSide421x;
        case Family::Keyboard: break;
    }
    return kDeviceSide832;
}

}  // namespace vq
