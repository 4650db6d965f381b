#include "pages/ledstrip/LedRecordBits.h"

namespace LedRecordBits {
namespace {

int Bits(std::uint8_t byte, int shift, int width) { return (byte >> shift) & ((1 << width) - 1); }

void PutBits(std::uint8_t& byte, int shift, int width, int value) {
    const int mask = ((1 << width) - 1) << shift;
    byte = static_cast<std::uint8_t>((byte & ~mask) | ((value << shift) & mask));
}

DWORD Opaque(int red, int green, int blue) {
    return 0xFF000000u | (static_cast<DWORD>(red & 0xFF) << 16) | (static_cast<DWORD>(green & 0xFF) << 8) |
           static_cast<DWORD>(blue & 0xFF);
}

int Red(DWORD colour) { return static_cast<int>((colour >> 16) & 0xFF); }
int Green(DWORD colour) { return static_cast<int>((colour >> 8) & 0xFF); }
int Blue(DWORD colour) { return static_cast<int>(colour & 0xFF); }

}  // namespace

int Direction(const LedBytes& led) { return Bits(led[0], 0, 3); }
void SetDirection(LedBytes& led, int direction) { PutBits(led[0], 0, 3, direction); }
int SpeedSliderValue(const LedBytes& led) { return kMaxSpeed - Bits(led[0], 4, 3); }
void SetSpeed(LedBytes& led, int sliderValue) { PutBits(led[0], 4, 3, kMaxSpeed - sliderValue); }
bool VoiceRhythm(const LedBytes& led) { return Bits(led[0], 3, 1) != 0; }
void SetVoiceRhythm(LedBytes& led, bool rhythm) { PutBits(led[0], 3, 1, rhythm ? 1 : 0); }
bool ColoursEnabled(const LedBytes& led) { return Bits(led[1], 3, 1) != 0; }
void SetColoursEnabled(LedBytes& led, bool enabled) { PutBits(led[1], 3, 1, enabled ? 1 : 0); }
int TransitionColour(const LedBytes& led) { return Bits(led[1], 0, 3); }
void SetTransitionColour(LedBytes& led, int colour) { PutBits(led[1], 0, 3, colour); }
int BackgroundColour(const LedBytes& led) { return Bits(led[1], 4, 3); }
void SetBackgroundColour(LedBytes& led, int colour) { PutBits(led[1], 4, 3, colour); }
int ColourLoops(const LedBytes& led) { return Bits(led[2], 0, 3) + 1; }
void SetColourLoops(LedBytes& led, int loops) { PutBits(led[2], 0, 3, loops - 1); }
int DirectionLoops(const LedBytes& led) { return Bits(led[2], 3, 5) + 1; }
void SetDirectionLoops(LedBytes& led, int loops) { PutBits(led[2], 3, 5, loops - 1); }

DWORD RgbColour(const LedBytes& led) { return Opaque(led[0], led[1], led[2]); }

void SetRgbColour(LedBytes& led, DWORD colour) {
    led = {static_cast<std::uint8_t>(Red(colour)), static_cast<std::uint8_t>(Green(colour)),
           static_cast<std::uint8_t>(Blue(colour))};
}

int StepComponent(int step) { return step == 4 ? 255 : (step * 64) & 0xFF; }

int LedStepOfComponent(int component) {
    if (component <= 0) return 0;
    if (component < 64) return 1;
    return ((component >> 6) & 3) + 1;
}

DWORD StepColour(const LedBytes& led) {
    return Opaque(StepComponent(Bits(led[0], 0, 3)), StepComponent(Bits(led[1], 0, 3)),
                  StepComponent(Bits(led[2], 0, 3)));
}

void SetStepColour(LedBytes& led, DWORD colour) {
    PutBits(led[0], 0, 3, LedStepOfComponent(Red(colour)));
    PutBits(led[1], 0, 3, LedStepOfComponent(Green(colour)));
    PutBits(led[2], 0, 3, LedStepOfComponent(Blue(colour)));
}

}  // namespace LedRecordBits
