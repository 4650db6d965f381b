#include "core/color/ColorConversion.h"

namespace {

constexpr float kOneThird = 0.33333334f;
constexpr float kTwoThirds = 0.6666667f;

float Channel(float p, float q, float t) {
    if (6.0f * t < 1.0f) return p + (q - p) * 6.0f * t;
    if (2.0f * t < 1.0f) return q;
    if (3.0f * t < 2.0f) return p + (q - p) * 6.0f * (kTwoThirds - t);
    return p;
}

DWORD ChannelByte(float value) {
    float scaled = value * 255.0f;
    if (scaled < 0.0f) scaled = 0.0f;
    if (scaled > 255.0f) scaled = 255.0f;
    return static_cast<DWORD>(scaled);
}

float Wrapped(float t) {
    if (t < 0.0f) return t + 1.0f;
    if (t > 1.0f) return t - 1.0f;
    return t;
}

}  // namespace

void RgbToHsl(DWORD colorref, float& hue, float& saturation, float& lightness) {
    const float r = static_cast<float>(colorref & 0xFF) / 255.0f;
    const float g = static_cast<float>((colorref >> 8) & 0xFF) / 255.0f;
    const float b = static_cast<float>((colorref >> 16) & 0xFF) / 255.0f;
    const float smallerRg = r < g ? r : g;
    const float largerRg = r > g ? r : g;
    const float min = b <= smallerRg ? b : smallerRg;
    const float max = largerRg <= b ? b : largerRg;
    lightness = (max + min) * 0.5f;
    if (max == min) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    const float d = max - min;
    float f = 0.0f;
    float i = 0.0f;
    // Channels tied at the minimum are taken in the order red, green, blue.
    if (min == r) {
        f = g - b;
        i = 3.0f;
    } else if (min == g) {
        f = b - r;
        i = 5.0f;
    } else {
        f = r - g;
        i = 1.0f;
    }
    float h = i - f / d;
    if (h >= 6.0f) h -= 6.0f;
    hue = h * 60.0f;
    saturation = 2.0f * lightness <= 1.0f ? d / (max + min) : d / (2.0f - max - min);
}

void HslToRgb(DWORD& colour, float hue, float saturation, float lightness) {
    const float q = 2.0f * lightness < 1.0f ? lightness * (1.0f + saturation)
                                            : lightness + saturation - lightness * saturation;
    const float p = 2.0f * lightness - q;
    const float k = hue / 360.0f;
    const DWORD red = ChannelByte(Channel(p, q, Wrapped(k + kOneThird)));
    const DWORD green = ChannelByte(Channel(p, q, Wrapped(k)));
    const DWORD blue = ChannelByte(Channel(p, q, Wrapped(k - kOneThird)));
    colour = (colour & 0xFF000000u) | (red << 16) | (green << 8) | blue;
}
