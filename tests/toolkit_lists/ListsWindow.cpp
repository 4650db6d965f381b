/*
 * Draws the strip image that the tests recognise by colour, and turns each notification into one
 * line of text they can compare. The ignored kinds reach neither the record nor the onNotify hook.
 */
#include "ListsWindow.h"

ListsSkin::ListsSkin() : ScratchSkin(L"lists", 360, 300, "<Font id=\"0\" name=\"Tahoma\" size=\"13\" default=\"true\"/>\n") {
    constexpr int kCell = 6;
    std::vector<uint32_t> pixels(4 * kCell * kCell);
    for (int y = 0; y < kCell; ++y) {
        // Column x lies in cell x / 6, so columns 6 to 11 take colour 1. The top byte makes the
        // pixel opaque.
        for (int x = 0; x < 4 * kCell; ++x) pixels[y * 4 * kCell + x] = 0xFF000000u | kStripColours[x / kCell];
    }
    EXPECT_TRUE(UiWritePng(Path() + L"strip.png", pixels.data(), 4 * kCell, kCell));
}

void ListsWindow::ReceiveNotification(UiNotification& n) {
    const UiString& t = n.type;
    if (UiEqualsNoCase(t, L"mouseenter") || UiEqualsNoCase(t, L"mouseleave") || UiEqualsNoCase(t, L"setfocus") ||
        UiEqualsNoCase(t, L"windowinit")) {
        return;
    }
    if (UiEqualsNoCase(t, L"menu")) lastMenu = n;
    Record(Narrow(t) + " " + (n.sender ? Narrow(n.sender->FetchName()) : std::string("-")) + " " +
           std::to_string(static_cast<int>(n.wParam)) + " " + std::to_string(static_cast<int>(n.lParam)));
    // Runs after recording, so a notification raised inside the hook is listed after its cause.
    if (onNotify) onNotify(n);
}
