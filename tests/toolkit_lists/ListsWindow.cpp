#include "ListsWindow.h"

#include <gtest/gtest.h>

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

ListsSkin::ListsSkin() {
    constexpr int kCell = 6;
    std::vector<uint32_t> pixels(4 * kCell * kCell);
    for (int y = 0; y < kCell; ++y) {
        for (int x = 0; x < 4 * kCell; ++x) pixels[y * 4 * kCell + x] = 0xFF000000u | kStripColours[x / kCell];
    }
    EXPECT_TRUE(UiWritePng(Path() + L"strip.png", pixels.data(), 4 * kCell, kCell));
    CPaintManagerUI::PutResourcePath(Path());
}

void ListsSkin::WriteLayout(const std::wstring& name, const std::string& body, int width, int height) const {
    const std::string xml = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Window size=\"" +
                            std::to_string(width) + "," + std::to_string(height) +
                            "\">\n<Font id=\"0\" name=\"Tahoma\" size=\"13\" default=\"true\"/>\n" + body +
                            "\n</Window>\n";
    EXPECT_TRUE(TestSupport::WriteFileBytes(Path() + name, xml));
}

ListsWindow::~ListsWindow() {
    if (Handle()) DestroyWindow(Handle());
}

bool ListsWindow::Open() {
    if (!CreateNativeWindow(nullptr, L"lists", WS_POPUP, 0, 0, 0, 0, 0)) return false;
    // Not activated: under Xvfb without a window manager, taking an active window down waits seconds.
    ShowOrHide(true, false);
    UiTest::PumpPending();
    return true;
}

std::vector<std::string> ListsWindow::TakeNotices() {
    std::vector<std::string> out;
    out.swap(notices_);
    return out;
}

DWORD ListsWindow::PixelAt(POINT client) {
    RECT rc{};
    GetClientRect(Handle(), &rc);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), rc.right, -rc.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    Manager().RenderTo(dc, rc);
    const DWORD pixel = static_cast<const DWORD*>(bits)[client.y * rc.right + client.x] & 0xFFFFFF;
    SelectObject(dc, old);
    DeleteDC(dc);
    DeleteObject(bitmap);
    ReleaseDC(nullptr, screen);
    return pixel;
}

void ListsWindow::ReceiveNotification(UiNotification& n) {
    const UiString& t = n.type;
    if (UiEqualsNoCase(t, L"mouseenter") || UiEqualsNoCase(t, L"mouseleave") || UiEqualsNoCase(t, L"setfocus") ||
        UiEqualsNoCase(t, L"windowinit")) {
        return;
    }
    if (UiEqualsNoCase(t, L"menu")) lastMenu = n;
    notices_.push_back(Narrow(t) + " " + (n.sender ? Narrow(n.sender->FetchName()) : std::string("-")) + " " +
                       std::to_string(static_cast<int>(n.wParam)) + " " + std::to_string(static_cast<int>(n.lParam)));
    if (onNotify) onNotify(n);
}
