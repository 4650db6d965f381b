/*
 * Gives the drawing tests a bitmap that GDI paints through a memory DC while the tests reach the
 * same pixels through a plain pointer. GDI may batch its calls, so At, Fill and Put flush before
 * touching the memory. The free functions supply fixture paths and expected colours.
 */
#include "TestDib.h"

#include "support/TestSupport.h"
#include "toolkit/resources/UiDib.h"

TestDib::TestDib(int width, int height) : width_(width), height_(height) {
    dc_ = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    bitmap_ = UiCreateDib32(width, height, &bits);
    bits_ = static_cast<uint32_t*>(bits);
    old_ = SelectObject(dc_, bitmap_);
}

TestDib::~TestDib() {
    // GDI does not delete a bitmap that is still selected into a DC, so the old one goes back
    // first.
    SelectObject(dc_, old_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

uint32_t TestDib::At(int x, int y) const {
    GdiFlush();
    return bits_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void TestDib::Fill(uint32_t argb) {
    GdiFlush();
    for (int i = 0; i < width_ * height_; ++i) bits_[i] = argb;
}

void TestDib::Put(int x, int y, uint32_t argb) {
    GdiFlush();
    bits_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = argb;
}

std::wstring FixturePath(const std::wstring& name) {
    return TestSupport::SourceDir() + L"tests\\toolkit_resources\\fixtures\\" + name;
}

uint32_t Premultiplied(unsigned r, unsigned g, unsigned b, unsigned a) {
    // Adding 127 rounds to nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
    // division would give 1.
    auto mul = [a](unsigned c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul(r) << 16) | (mul(g) << 8) | mul(b);
}
