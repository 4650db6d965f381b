#pragma once
// A zero-filled top-down 32-bit DIB selected into a memory DC, for checking drawn pixels.
#include <cstdint>
#include <string>

#include <windows.h>

class TestDib {
public:
    TestDib(int width, int height);
    ~TestDib();
    TestDib(const TestDib&) = delete;
    TestDib& operator=(const TestDib&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The pixel as BGRA in a DWORD (0xAARRGGBB).
    uint32_t At(int x, int y) const;
    void Fill(uint32_t argb);
    void Put(int x, int y, uint32_t argb);
    const uint32_t* Bits() const { return bits_; }

private:
    int width_, height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    uint32_t* bits_ = nullptr;
};

// Path of a file under tests/toolkit_resources/fixtures.
std::wstring FixturePath(const std::wstring& name);

// Straight colour to premultiplied 0xAARRGGBB, rounded as the image loader does.
uint32_t Premultiplied(unsigned r, unsigned g, unsigned b, unsigned a);
