#include "LayoutWindow.h"

#include <gtest/gtest.h>

#include "toolkit/resources/UiDib.h"

namespace {

class ToolkitEnvironment : public testing::Environment {
public:
    void SetUp() override { CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr)); }
    void TearDown() override { CPaintManagerUI::ShutdownToolkit(); }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

}  // namespace

std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out.push_back(c < 128 ? static_cast<char>(c) : '?');
    return out;
}

ScratchSkin::ScratchSkin(const wchar_t* tag, int width, int height, std::string head)
    : dir_(tag), width_(width), height_(height), head_(std::move(head)) {
    CPaintManagerUI::PutResourcePath(Path());
}

void ScratchSkin::WriteLayout(const std::wstring& name, const std::string& body, int width, int height) const {
    const std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Window size=\"" +
                            std::to_string(width ? width : width_) + "," + std::to_string(height ? height : height_) +
                            "\">\n" + head_ + body + "\n</Window>\n";
    EXPECT_TRUE(WriteFile(name, xml));
}

bool ScratchSkin::WriteFile(const std::wstring& name, const std::string& bytes) const {
    return TestSupport::WriteFileBytes(Path() + name, bytes);
}

DWORD Picture::At(POINT client) const {
    if (client.x < 0 || client.y < 0 || client.x >= width || client.y >= height) return 0xFFFFFFFF;
    return pixels[static_cast<size_t>(client.y) * width + client.x] & 0xFFFFFF;
}

LayoutWindow::~LayoutWindow() {
    if (Handle()) DestroyWindow(Handle());
}

bool LayoutWindow::Open() {
    if (!CreateNativeWindow(nullptr, L"toolkit test", WS_POPUP, 0, 0, 0, 0, 0)) return false;
    // Not activated: under Xvfb without a window manager, taking an active window down waits seconds.
    ShowOrHide(true, false);
    UiTest::PumpPending();
    return true;
}

std::vector<std::string> LayoutWindow::TakeNotices() {
    std::vector<std::string> taken;
    taken.swap(notices_);
    return taken;
}

Picture RenderWindow(CPaintManagerUI& manager, HWND window) {
    Picture picture;
    RECT rc{};
    GetClientRect(window, &rc);
    void* bits = nullptr;
    HBITMAP bitmap = rc.right > 0 && rc.bottom > 0 ? UiCreateDib32(rc.right, rc.bottom, &bits) : nullptr;
    HDC dc = bitmap ? CreateCompatibleDC(nullptr) : nullptr;
    if (dc) {
        HGDIOBJ old = SelectObject(dc, bitmap);
        manager.RenderTo(dc, rc);
        GdiFlush();
        picture.width = rc.right;
        picture.height = rc.bottom;
        const auto* first = static_cast<const DWORD*>(bits);
        picture.pixels.assign(first, first + static_cast<size_t>(rc.right) * rc.bottom);
        SelectObject(dc, old);
        DeleteDC(dc);
    }
    if (bitmap) DeleteObject(bitmap);
    return picture;
}

Picture LayoutWindow::Render() { return RenderWindow(Manager(), Handle()); }
