// Showing a full-capacity 58K_Driver macro (2016 bytes: about a thousand steps of two bytes) in the step
// list, from the decoded steps to the rows painted, against a plain toolkit list filled with as many text
// rows and painted the same way: side by side in one run, medians. Prints a ratio; fails on no time.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "macro/list/MacroControls.h"
#include "macro/list/ShowMacroSteps.h"
#include "toolkit/UiToolkit.h"
#include "toolkit/resources/UiDib.h"

namespace {

constexpr int kRounds = 15;
// 2016 bytes less the header, length and checksum, two bytes a step.
constexpr int kSteps = 1006;
constexpr double kTarget = 1.5;

struct Step { int icon; const wchar_t* text; std::int32_t type, value; };
const Step kMacroRound[] = {
    {2, L"Control", 0x81, 0x01}, {0, L"24 ms", 0xFE, 24}, {2, L"C", 0x82, 0x06}, {0, L"40 ms", 0xFE, 40},
    {1, L"C", 0x02, 0x06},       {1, L"Control", 0x01, 0x01}, {3, L"X: 12", 0xFB, 12}, {3, L"Y: -7", 0xFA, -7},
    {2, L"Left button", 0xA1, 0}, {0, L"16 ms", 0xFE, 16}, {1, L"Left button", 0x21, 0}, {0, L"200 ms", 0xFE, 200},
};

UiString Caption(const Step& step) {
    return L"{x 4}{i Image\\macroicons.png 18 " + std::to_wstring(step.icon) + L"}{x 4}" + step.text;
}

// The list and the plain list side by side, over the program skin.
class BenchWindow final : public WindowImplBase {
public:
    explicit BenchWindow(std::wstring layout) : layout_(std::move(layout)) {}
    CControlUI* Find(const wchar_t* name) { return UiTest::Find(Handle(), name); }
    // Lays out and paints the whole window as WM_PAINT would, into a bitmap of its size.
    void Paint() {
        RECT rc{};
        GetClientRect(Handle(), &rc);
        void* bits = nullptr;
        HBITMAP bitmap = UiCreateDib32(rc.right, rc.bottom, &bits);
        HDC dc = CreateCompatibleDC(nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        Manager().LayoutNow();
        Manager().RenderTo(dc, rc);
        GdiFlush();
        SelectObject(dc, old);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }

protected:
    const wchar_t* ClassNameToRegister() const override { return L"MacroListBench"; }
    UiString SkinDirectory() override { return L""; }
    UiString LayoutFileName() override { return layout_; }
    CControlUI* MakeCustomControl(const wchar_t* tag) override { return MakeMacroControl(tag); }

private:
    std::wstring layout_;
};

std::wstring WriteLayout() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring path = std::wstring(temp) + L"fws-bench-macro-list.xml";
    const char* list = R"(itemheight="26" itemfont="0" itemtextcolor="#FFE6EAF0" bkcolor="#FF10141B")";
    std::ofstream out(std::string(path.begin(), path.end()), std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Window size=\"900,600\">\n"
        << "<Font id=\"0\" name=\"Tahoma\" size=\"14\" default=\"true\"/>\n<HorizontalLayout childpadding=\"20\">\n"
        << "<MacroList name=\"steps\" " << list << "/>\n<List name=\"plain\" " << list << "/>\n"
        << "</HorizontalLayout>\n</Window>\n";
    return path;
}

}  // namespace

int wmain() {
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
    CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
    CPaintManagerUI::PutResourcePath(CPaintManagerUI::InstancePath() + L"res\\Skin\\");
    const std::wstring layout = WriteLayout();
    auto* window = new BenchWindow(layout);
    window->CreateNativeWindow(nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 0, 900, 600);
    UiTest::PumpPending(50);
    auto* steps = dynamic_cast<MacroListUI*>(window->Find(L"steps"));
    auto* plain = dynamic_cast<CListUI*>(window->Find(L"plain"));
    if (!steps || !plain) {
        std::printf("bench_macro_list: the layout did not make both lists\n");
        return 1;
    }
    // What the decoder hands the page: the steps under a root, captioned.
    MacroStepNode decoded;
    std::vector<UiString> plainTexts;
    for (int i = 0; i < kSteps; ++i) {
        const Step& step = kMacroRound[i % std::size(kMacroRound)];
        MacroStepNode& node = decoded.AddChild(Caption(step));
        node.eventType = step.type;
        node.value = step.value;
        plainTexts.push_back(step.text);
    }
    std::vector<double> macroMs, plainMs;
    int shownRows = 0;
    for (int round = 0; round < kRounds + 1; ++round) {
        // Each list is filled while the other is empty, so each paint lays out the same window; emptying is
        // not timed.
        plain->DeleteAllItems();
        window->Paint();
        double start = BenchSeconds();
        ShowMacroSteps(*steps, decoded);
        window->Paint();
        const double macro = (BenchSeconds() - start) * 1000.0;
        shownRows = steps->ItemCount();
        steps->DeleteAllItems();
        window->Paint();
        start = BenchSeconds();
        for (const UiString& text : plainTexts) {
            auto* row = new CListLabelElementUI();
            row->PutText(text);
            plain->AppendItem(row);
        }
        window->Paint();
        const double rows = (BenchSeconds() - start) * 1000.0;
        if (round == 0) continue;   // warm-up: image cache, fonts
        macroMs.push_back(macro);
        plainMs.push_back(rows);
    }
    const double macro = BenchMedian(macroMs), rows = BenchMedian(plainMs);
    std::printf("step list: a full 58K_Driver macro (%d steps) shown and painted in MacroListUI %.2f ms vs %d plain "
                "text rows in a toolkit list %.2f ms = %.2fx (target <= %.1fx); medians of %d rounds\n",
                shownRows, macro, plain->ItemCount(), rows, macro / rows, kTarget, kRounds);
    DestroyWindow(window->Handle());
    delete window;
    DeleteFileW(layout.c_str());
    CPaintManagerUI::ShutdownToolkit();
    return 0;
}
