#include "TestGif.h"

namespace {

void PutWord(std::string& out, int v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// LZW data of `count` pixels of one index. A clear code before every two pixels keeps the table from
// growing past 3-bit codes, so the packing stays trivial and still valid LZW.
std::string SolidLzw(int count, int index) {
    constexpr int kClear = 4, kEnd = 5, kBits = 3;
    std::vector<int> codes;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) codes.push_back(kClear);
        codes.push_back(index);
    }
    codes.push_back(kEnd);
    std::string bytes;
    unsigned acc = 0;
    int bits = 0;
    for (int code : codes) {
        acc |= static_cast<unsigned>(code) << bits;
        bits += kBits;
        while (bits >= 8) {
            bytes += static_cast<char>(acc & 0xFF);
            acc >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0) bytes += static_cast<char>(acc & 0xFF);
    std::string blocks;
    for (size_t at = 0; at < bytes.size(); at += 255) {
        const std::string part = bytes.substr(at, 255);
        blocks += static_cast<char>(part.size());
        blocks += part;
    }
    return blocks;
}

}  // namespace

std::string MakeTestGif(int width, int height, const uint32_t (&palette)[4], const std::vector<TestGifFrame>& frames) {
    std::string out = "GIF89a";
    PutWord(out, width);
    PutWord(out, height);
    out += '\xF1';   // global table of 4 colours
    out += '\0';
    out += '\0';
    for (uint32_t rgb : palette) {
        out += static_cast<char>((rgb >> 16) & 0xFF);
        out += static_cast<char>((rgb >> 8) & 0xFF);
        out += static_cast<char>(rgb & 0xFF);
    }
    out += std::string("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);   // loop for ever
    for (const TestGifFrame& frame : frames) {
        out += std::string("\x21\xF9\x04\x04", 4);   // control block, disposal: leave in place
        PutWord(out, frame.delayCs);
        out += std::string("\x00\x00", 2);
        out += '\x2C';
        PutWord(out, 0);
        PutWord(out, 0);
        PutWord(out, width);
        PutWord(out, height);
        out += '\0';
        out += '\x02';   // minimum code size
        out += SolidLzw(width * height, frame.colourIndex);
        out += '\0';
    }
    out += '\x3B';
    return out;
}
