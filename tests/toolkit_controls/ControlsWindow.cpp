#include "ControlsWindow.h"

#include <gtest/gtest.h>

namespace {

class ToolkitEnvironment : public testing::Environment {
public:
    void SetUp() override { CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr)); }
    void TearDown() override { CPaintManagerUI::ShutdownToolkit(); }
};

const testing::Environment* const kEnvironment = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

bool WriteSolidPng(const std::wstring& path, DWORD rgb) {
    std::vector<uint32_t> pixels(8 * 8, 0xFF000000u | rgb);
    return UiWritePng(path, pixels.data(), 8, 8);
}

}  // namespace

TestSkin::TestSkin() {
    const std::pair<const wchar_t*, DWORD> images[] = {{L"normal.png", kNormal},     {L"hot.png", kHot},
                                                       {L"pushed.png", kPushed},     {L"disabled.png", kDisabled},
                                                       {L"selected.png", kSelected}};
    for (const auto& [name, rgb] : images) EXPECT_TRUE(WriteSolidPng(Path() + name, rgb));
    CPaintManagerUI::PutResourcePath(Path());
}

void TestSkin::WriteLayout(const std::wstring& name, const std::string& body, int width, int height) const {
    const std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Window size=\"" +
                            std::to_string(width) + "," + std::to_string(height) + "\">\n" + body + "\n</Window>\n";
    EXPECT_TRUE(WriteFile(name, xml));
}

bool TestSkin::WriteFile(const std::wstring& name, const std::string& bytes) const {
    return TestSupport::WriteFileBytes(Path() + name, bytes);
}

ControlsWindow::~ControlsWindow() {
    if (Handle()) DestroyWindow(Handle());
}

bool ControlsWindow::Open() {
    if (!CreateNativeWindow(nullptr, L"controls", WS_POPUP, 0, 0, 0, 0, 0)) return false;
    // Not activated: under Xvfb without a window manager, taking an active window down waits seconds.
    ShowOrHide(true, false);
    UiTest::PumpPending();
    return true;
}

CControlUI* ControlsWindow::Find(const UiString& name) { return UiTest::Find(Handle(), name); }

void ControlsWindow::ReceiveNotification(UiNotification& n) {
    std::string state;
    if (auto* option = dynamic_cast<COptionUI*>(n.sender)) {
        state = option->FetchSelected() ? "1" : "0";
    } else if (auto* bar = dynamic_cast<CProgressUI*>(n.sender)) {
        state = std::to_string(bar->FetchValue());
    }
    for (const wchar_t* type : {L"click", L"selectchanged", L"valuechanging", L"valuechanged"}) {
        if (n.type != type) continue;
        std::string line = Narrow(n.type) + " " + (n.sender ? Narrow(n.sender->FetchName()) : "-");
        if (!state.empty()) line += " " + state;
        notices_.push_back(line);
    }
}

std::vector<std::string> ControlsWindow::TakeNotices() {
    std::vector<std::string> taken;
    taken.swap(notices_);
    return taken;
}

DWORD Picture::At(POINT client) const {
    if (client.x < 0 || client.y < 0 || client.x >= width || client.y >= height) return 0xFFFFFFFF;
    return pixels[static_cast<size_t>(client.y) * width + client.x] & 0xFFFFFF;
}

Picture ControlsWindow::Render() {
    Picture picture;
    RECT rc{};
    GetClientRect(Handle(), &rc);
    BITMAPINFO bi{};
    bi.bmiHeader = {sizeof(BITMAPINFOHEADER), rc.right, -rc.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bmp = dc ? CreateDIBSection(dc, &bi, DIB_RGB_COLORS, &bits, nullptr, 0) : nullptr;
    if (bmp) {
        HGDIOBJ old = SelectObject(dc, bmp);
        Manager().RenderTo(dc, rc);
        GdiFlush();
        picture.width = rc.right;
        picture.height = rc.bottom;
        const auto* first = static_cast<const DWORD*>(bits);
        picture.pixels.assign(first, first + static_cast<size_t>(rc.right) * rc.bottom);
        SelectObject(dc, old);
        DeleteObject(bmp);
    }
    if (dc) DeleteDC(dc);
    return picture;
}
