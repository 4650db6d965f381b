#pragma once
// The fields of one LED strip record, three bytes A, B and C (bit 0 = least significant):
//   A: bits 0-2 direction, bit 3 voice type (1 rhythm), bits 4-6 7 minus the speed, bit 7 kept
//   B: bits 0-2 transition colour, bit 3 colours enabled, bits 4-6 background colour, bit 7 kept
//   C: bits 0-2 colour loops - 1, bits 3-7 direction loops - 1
// Read as a colour the bytes are red, green, blue; read as a step colour the low three bits of
// each byte are a step 0 to 4 of red, green and blue.
#include <array>
#include <cstdint>

#include <windows.h>

using LedBytes = std::array<std::uint8_t, 3>;

namespace LedRecordBits {

inline constexpr int kDirections = 7;
inline constexpr int kColours = 8;
inline constexpr int kMaxSpeed = 7;
inline constexpr int kMaxColourLoops = 8;
inline constexpr int kMaxDirectionLoops = 32;

int Direction(const LedBytes& led);
void SetDirection(LedBytes& led, int direction);
int SpeedSliderValue(const LedBytes& led);
void SetSpeed(LedBytes& led, int sliderValue);
bool VoiceRhythm(const LedBytes& led);
void SetVoiceRhythm(LedBytes& led, bool rhythm);
bool ColoursEnabled(const LedBytes& led);
void SetColoursEnabled(LedBytes& led, bool enabled);
int TransitionColour(const LedBytes& led);
void SetTransitionColour(LedBytes& led, int colour);
int BackgroundColour(const LedBytes& led);
void SetBackgroundColour(LedBytes& led, int colour);
int ColourLoops(const LedBytes& led);
void SetColourLoops(LedBytes& led, int loops);
int DirectionLoops(const LedBytes& led);
void SetDirectionLoops(LedBytes& led, int loops);

// Opaque 0xFFRRGGBB of the bytes as red, green, blue.
DWORD RgbColour(const LedBytes& led);
void SetRgbColour(LedBytes& led, DWORD colour);
// The component a step shows: step x 64, except that step 4 shows 255; only the low 8 bits count.
int StepComponent(int step);
int LedStepOfComponent(int component);
// Opaque colour of the three steps; setting keeps the bits above the steps.
DWORD StepColour(const LedBytes& led);
void SetStepColour(LedBytes& led, DWORD colour);

}  // namespace LedRecordBits
