#include "ControlsWindow.h"

#include <gtest/gtest.h>

namespace {

bool WriteSolidPng(const std::wstring& path, DWORD rgb) {
    std::vector<uint32_t> pixels(8 * 8, 0xFF000000u | rgb);
    return UiWritePng(path, pixels.data(), 8, 8);
}

}  // namespace

TestSkin::TestSkin() : ScratchSkin(L"controls", 420, 320) {
    const std::pair<const wchar_t*, DWORD> images[] = {{L"normal.png", kNormal},     {L"hot.png", kHot},
                                                       {L"pushed.png", kPushed},     {L"disabled.png", kDisabled},
                                                       {L"selected.png", kSelected}};
    for (const auto& [name, rgb] : images) EXPECT_TRUE(WriteSolidPng(Path() + name, rgb));
}

void ControlsWindow::ReceiveNotification(UiNotification& n) {
    std::string state;
    if (auto* option = dynamic_cast<COptionUI*>(n.sender)) {
        state.push_back(option->FetchSelected() ? '1' : '0');
    } else if (auto* bar = dynamic_cast<CProgressUI*>(n.sender)) {
        state = std::to_string(bar->FetchValue());
    }
    for (const wchar_t* type : {L"click", L"selectchanged", L"valuechanging", L"valuechanged"}) {
        if (n.type != type) continue;
        std::string line = Narrow(n.type) + " " + (n.sender ? Narrow(n.sender->FetchName()) : "-");
        if (!state.empty()) line += " " + state;
        Record(line);
    }
}
