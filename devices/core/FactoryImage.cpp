/*
 * Builds the default image of a chip from nothing. MakeFactoryImage zero-fills the bytes, writes
 * the header, lets the family's function fill in its fields and sets the key mode last. Fields not
 * written stay zero. HasValidHeader checks the same leading bytes that WriteHeader puts down, so
 * the two must change together.
 */
#include "devices/core/FactoryImage.h"

#include <algorithm>
#include <cwchar>

#include "devices/core/Image.h"
#include "devices/core/Layout421x.h"
#include "devices/core/Layout58k.h"
#include "devices/core/Layout832.h"

namespace vq {
namespace {

constexpr std::uint8_t kHeader0 = 0x5A, kHeader1 = 0xA5, kLayoutVersion = 1;

// Red, green, blue, yellow, cyan, magenta, white: the colours of DPI levels 1 to 7.
constexpr std::uint8_t kLevelColours[7][3] = {{255, 0, 0},   {0, 255, 0},   {0, 0, 255},
                                              {255, 255, 0}, {0, 255, 255}, {255, 0, 255},
                                              {255, 255, 255}};
// First byte after the type of the five default buttons: left, right, middle, back, forward.
constexpr std::uint8_t kDefaultButtons[5] = {1, 2, 4, 8, 16};

void WriteHeader(Image& image, const ChipInfo& chip) {
    image.Set8(0, kHeader0);
    image.Set8(1, kHeader1);
    image.Set8(2, chip.headerCode);
    image.Set8(3, kLayoutVersion);
}

// Level is 0-based here: each takes two bytes of value and three of colour. The stored value is
// the level index itself, 0 to 6, so level 3 puts 3 at valueOffset + 6 and its colour at
// colourOffset + 9.
void WriteLevels(Image& image, int valueOffset, int colourOffset) {
    for (int level = 0; level < 7; ++level) {
        image.Set16(valueOffset + 2 * level, level);
        image.CopyIn(colourOffset + 3 * level, 3, kLevelColours[level]);
    }
}

void Make58kFamily(Image& image, const ChipInfo& chip) {
    using namespace l58k;
    image.Set8(kCpiStep, 5);
    image.Set8(kFireCount, 2);
    image.Set8(kFireTime, 10);
    WriteLevels(image, kCpiValues, kCpiColours);
    for (int profile = 0; profile < 2; ++profile)
        for (int i = 0; i < 5; ++i) {
            image.Set8(ButtonOffset(profile, i), 1);
            image.Set8(ButtonOffset(profile, i) + 1, kDefaultButtons[i]);
        }
    // Driver mode ends here: the stage pair, LED fields and fire blocks below belong to the plain
    // 58K only.
    if (chip.chip == Chip::Mouse58kDriver) {
        constexpr std::uint8_t kDriverDefaults[4] = {0x01, 0x02, 0xFF, 0x04};
        image.CopyIn(kDriverBytes, 4, kDriverDefaults);
        return;
    }
    image.Set8(kCurrentStage, 2);
    // The stage is followed by its complement to 255, so 2 is stored with 253. Code that changes
    // one byte must change the other.
    image.Set8(kCurrentStage + 1, 255 - 2);
    image.Set8(kLedControl, 1);
    image.Set8(kLedMode, 1);
    image.Set8(kLedStep, 3);
    constexpr std::uint8_t kFireBuffer[] = {0x00, 0x00, 0xFD, 0x04, 0x00, 0x00,
                                            0xFA, 0x03, 0xFE, 0x0C, 0xFC};
    for (int block = 0; block < kFireBlockCount; ++block) {
        // The data goes in first and the colour after it, at its own offset within the same block.
        image.CopyIn(FireBlockOffset(block), sizeof kFireBuffer, kFireBuffer);
        image.CopyIn(FireBlockOffset(block) + kFireColour, 3, kLevelColours[0]);
    }
}

void Make421xFamily(Image& image, const ChipInfo& chip) {
    using namespace l421x;
    image.Set8(kCpiCount, 4);
    image.Set8(kCurrentLevel, 2);
    image.Set8(kLedSpeed, 3);
    // The 4219 is left out, so this function does not set kLedLight for it.
    if (chip.chip != Chip::Mouse4219) image.Set8(kLedLight, 1);
    WriteLevels(image, kCpiValues, kCpiColours);
    for (int key = 0; key < kFireKeyCount; ++key) {
        // Four bytes per key: the first 16-bit value is 2, the second 100.
        image.Set16(kFireKeys + 4 * key, 2);
        image.Set16(kFireKeys + 4 * key + 2, 100);
    }
    // Profiles and buttons count from 1 in this layout, unlike the 58K loop above, where both
    // start at 0. Hence the i + 1, while kDefaultButtons is still indexed from 0.
    for (int profile = 1; profile <= chip.profiles; ++profile)
        for (int i = 0; i < 5; ++i) {
            image.Set8(ButtonOffset(profile, i + 1), 1);
            image.Set8(ButtonOffset(profile, i + 1) + 1, kDefaultButtons[i]);
        }
    constexpr std::uint8_t kFireData[] = {0xFD, 0x05, 0x04, 0x00, 0x03, 0xFE, 0x00, 0x64, 0xFC};
    for (int block = 0; block < chip.fireBlocks; ++block) {
        image.CopyIn(FireBlockOffset(block), sizeof kFireData, kFireData);
        image.CopyIn(FireBlockOffset(block) + kFireColour, 3, kLevelColours[0]);
    }
    // Only the 4217 gets LED power and switch modes. Each position starts with its own number as
    // mode.
    if (chip.chip == Chip::Mouse4217) {
        image.Set8(kLedPower, 1);
        for (int position = 0; position < kSwitchModeCount; ++position)
            image.Set8(kSwitchModes + position, position);
    }
}

// The keys of the keyboard in key order (the page's layout is drawn from the same table); the FN
// layer carries the first twelve multimedia keys.
constexpr std::uint8_t kFactoryKeys832[] = {
#define KEY(code, label, top, left, width, height) code,
#include "devices/core/KeyboardKeys832.inc"
#undef KEY
};
// The key list comes from an include file, so its length can change without an edit here. Too many
// keys would run into the fields behind the key region, and this stops the build first.
static_assert(sizeof kFactoryKeys832 <= l832::kKeyCount, "the keys fit a profile block's key region");

void MakeKeyboard(Image& image) {
    using namespace l832;
    for (int profile = 0; profile < 2; ++profile) {
        const int block = ProfileOffset(profile);
        image.CopyIn(block, sizeof kFactoryKeys832, kFactoryKeys832);
        // The FN layer gets consecutive codes from 0xA0 upwards, one per key.
        for (int j = 0; j < kFnKeyCount; ++j) image.Set8(block + kFnKeys + j, 0xA0 + j);
        image.Set8(kLedRecords + 4 * profile + 1, 2);
        image.Set8(kLedRecords + 4 * profile + 2, 4);
    }
}

}  // namespace

// Returns an empty vector when n is outside 1 to 3, so callers must check for that before using
// the bytes. The Image object writes through to the vector that is returned.
std::vector<std::uint8_t> MakeFactoryImage(Chip chip, int n) {
    if (n < 1 || n > 3) return {};
    const ChipInfo& info = ChipInfoOf(chip);
    std::vector<std::uint8_t> bytes(info.imageSize, 0);
    Image image(bytes);
    WriteHeader(image, info);
    switch (info.family) {
        case Family::Keyboard: MakeKeyboard(image); break;
        case Family::Mouse58k: Make58kFamily(image, info); break;
        case Family::Mouse421x: Make421xFamily(image, info); break;
    }
    static_assert(l58k::kKeyMode == l421x::kKeyMode && l58k::kKeyMode == l832::kProfileIndex,
                  "key mode and keyboard profile index share one byte on every chip");
    // Default image n selects key mode n - 1, capped at the chip's last profile. With n = 3 a
    // three-profile chip gets 2, and a two-profile chip gets 1.
    image.Set8(l58k::kKeyMode, std::min(n - 1, info.profiles - 1));
    return bytes;
}

std::wstring DefaultImageFileName(Chip chip, int n) {
    wchar_t name[64];
    std::swprintf(name, 64, ChipInfoOf(chip).defaultImageFormat, n);
    return name;
}

// The size is tested first, so short input is never read past its end. The layout version in byte
// 3 is not compared.
bool HasValidHeader(const std::uint8_t* image, int size, const ChipInfo& chip) {
    return size >= 3 && image[0] == kHeader0 && image[1] == kHeader1 && image[2] == chip.headerCode;
}

}  // namespace vq
