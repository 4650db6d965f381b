#pragma once
// Writes small animated GIFs for the tests: each frame one solid colour of a four-colour table.
#include <cstdint>
#include <string>
#include <vector>

struct TestGifFrame {
    int colourIndex;   // 0..3 into the palette
    int delayCs;       // hundredths of a second
};

// `palette` holds four 0xRRGGBB colours.
std::string MakeTestGif(int width, int height, const uint32_t (&palette)[4], const std::vector<TestGifFrame>& frames);
