#include "MacroPageFixture.h"

#include "../assign/EditorHarness.h"
#include "../shell/SkinBuilder.h"
#include "../page58k/Page58KFixture.h"
#include "core/data/AppPaths.h"
#include "support/TestSupport.h"

namespace MacroPages {

const PageCase k4217{Pages421x::kChip4217, L"MacroMouse4217Data.hex", 16, 224};
const PageCase k4219{Pages421x::kChip4219, L"MacroMouse4219Data.hex", 16, 224};
const PageCase k4230{Pages421x::kChip4230, L"MacroMouse4230Data.hex", 16, 488};
const PageCase k58K{Page58K::kMode58K, L"MacroMouse58kData.hex", 32, 224};
const PageCase k58KDriver{Page58K::kModeDriver, L"MacroMouse58kDriverData.hex", 32, 2016};
const PageCase kPageCases[5] = {k58K, k58KDriver, k4217, k4219, k4230};
const PageCase k421xCases[3] = {k4217, k4219, k4230};
const PageCase k58KCases[2] = {k58K, k58KDriver};

bool Is58K(const PageCase& page) { return page.nameSize == 32; }

std::wstring SkinWithMacroPage(const wchar_t* suffix, const char* kind) {
    const std::string chip = Pages421x::Narrow(suffix), other = std::string(kind) == "File" ? "Folder" : "File";
    return ProgramSkinWith(L"MousePage_" + std::wstring(suffix) + L".xml", "MacroSetting" + other + "Page_" + chip,
                           "MacroSetting" + std::string(kind) + "Page_" + chip);
}

std::string Record(const std::wstring& name, const Bytes& data, const PageCase& page) {
    std::string record(page.nameSize + page.dataSize, '\0');
    for (std::size_t i = 0; i < name.size() && 2 * i + 1 < page.nameSize; ++i) {
        record[2 * i] = static_cast<char>(name[i] >> 8);
        record[2 * i + 1] = static_cast<char>(name[i] & 0xFF);
    }
    for (std::size_t i = 0; i < data.size() && i < page.dataSize; ++i)
        record[page.nameSize + i] = static_cast<char>(data[i]);
    return record;
}

Bytes Macro58K(const PageCase& page, std::uint8_t stopFlag, std::uint8_t repeat, const Bytes& events) {
    const std::size_t length = 2 + events.size() + 2;
    Bytes bytes{stopFlag};
    if (page.dataSize > 224) bytes.push_back(static_cast<std::uint8_t>(length >> 8));
    bytes.push_back(static_cast<std::uint8_t>(length));
    bytes.insert(bytes.end(), {0xFD, repeat});
    bytes.insert(bytes.end(), events.begin(), events.end());
    bytes.push_back(0xFC);
    unsigned sum = 0;
    for (std::size_t i = 1; i < bytes.size(); ++i) sum += bytes[i];
    bytes.push_back(static_cast<std::uint8_t>((sum & 0xFF) ^ 0x5A));
    return bytes;
}

std::vector<std::wstring> RecordNames(const std::string& file, const PageCase& page) {
    std::vector<std::wstring> names;
    const std::size_t size = page.nameSize + page.dataSize;
    for (std::size_t at = 0; at + size <= file.size(); at += size) {
        std::wstring name;
        for (std::size_t i = 0; i + 1 < page.nameSize; i += 2) {
            const auto unit = static_cast<wchar_t>((static_cast<unsigned char>(file[at + i]) << 8) |
                                                   static_cast<unsigned char>(file[at + i + 1]));
            if (unit == 0) break;
            name += unit;
        }
        names.push_back(name);
    }
    return names;
}

void MacroPageTest::WithFileDialog(const std::wstring& path, const std::function<void()>& act) const {
    ShellHarness::FileDialogAnswer answer(path);
    act();
    // A queued menu command opens the dialog once the queue is pumped; its modal loop runs inside.
    EXPECT_TRUE(PumpUntil([&] { return answer.Answered(); }));
    UiTest::PumpPending(20);
}

::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected, const PageCase& page) {
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    const std::size_t record = page.nameSize + page.dataSize;
    char where[160];
    snprintf(where, sizeof where, "%zu bytes, expected %zu; first difference in record %zu at offset %zu (%02X, expected %02X)",
             actual.size(), expected.size(), at / record, at % record,
             at < actual.size() ? static_cast<unsigned char>(actual[at]) : 0u,
             at < expected.size() ? static_cast<unsigned char>(expected[at]) : 0u);
    return ::testing::AssertionFailure() << where;
}

::testing::AssertionResult MacroPageTest::StoreIs(const std::string& expected) const {
    return SameBytes(StoreBytes(), expected, page_);
}

void MacroPageTest::Open(const PageCase& page, const std::string& store) {
    page_ = page;
    // Every test starts from the shipped store or its own.
    DeleteFileW(StorePath().c_str());
    if (!store.empty()) {
        ASSERT_TRUE(EnsureMacroDataDirectory() && TestSupport::WriteFileBytes(StorePath(), store));
    }
    Start(page.chip, SkinWithMacroPage(page.chip.suffix, "File"));
    ASSERT_TRUE(Click(L"macro_manager_@"));
    ASSERT_TRUE(WaitPage([this] { return NameList() && NameList()->FetchVisible(); }));
    UiTest::PumpPending(50);
}

void MacroPageTest::RestartPage() {
    Restart();
    ASSERT_TRUE(Click(L"macro_manager_@"));
    UiTest::PumpPending(50);
}

std::wstring MacroPageTest::StorePath() const { return MacroDataDirectory() + L"\\" + page_.storeFile; }
std::string MacroPageTest::StoreBytes() const { return TestSupport::ReadFileBytes(StorePath()); }
std::string MacroPageTest::SeedBytes() const { return TestSupport::ReadFileBytes(TestSupport::DistDir() + page_.storeFile); }

CListUI* MacroPageTest::NameList() const { return As<CListUI>(L"ListUI", L"Macro_Info_list_@"); }
CListUI* MacroPageTest::StepList() const { return As<CListUI>(L"ListUI", L"Macro_Content_list_@"); }

namespace {

std::vector<std::wstring> Rows(CListUI* list) {
    std::vector<std::wstring> rows;
    for (int i = 0; list && i < list->ItemCount(); ++i) rows.push_back(list->ItemAt(i)->FetchText());
    return rows;
}

}  // namespace

std::vector<std::wstring> MacroPageTest::NameRows() const { return Rows(NameList()); }
std::vector<std::wstring> MacroPageTest::StepRows() const { return Rows(StepList()); }

bool MacroPageTest::PickName(int row) const {
    return PickRow(Window(), Name(L"Macro_Info_list_@"), row) &&
           WaitPage([&] { return NameList()->PickedIndex() == row; });
}

bool MacroPageTest::PickStep(int row) const {
    return PickRow(Window(), Name(L"Macro_Content_list_@"), row) &&
           WaitPage([&] { return StepList()->PickedIndex() == row; });
}

bool MacroPageTest::WithDialog(const std::function<void(HWND)>& script, const std::function<void()>& act) const {
    bool shown = false;
    const std::wstring className = L"MacroEdit_" + std::wstring(page_.chip.suffix);
    UiTest::OnWindowShown(className.c_str(), [&](HWND dialog) {
        shown = true;
        script(dialog);
    }, 8000);
    act();
    WaitPage([&] { return shown && !FindWindowW(className.c_str(), nullptr); }, 10000);
    UiTest::PumpPending(30);
    return shown;
}

void MacroPageTest::TypeAndConfirm(HWND dialog, const std::wstring& first, const std::wstring& second) const {
    const std::wstring suffix = L"_" + std::wstring(page_.chip.suffix);
    const std::pair<const wchar_t*, const std::wstring*> entries[] = {{L"result_value", &first},
                                                                      {L"result_value2", &second}};
    for (const auto& [stem, text] : entries) {
        if (text->empty()) continue;
        auto* edit = static_cast<CEditUI*>(UiTest::Find(dialog, stem + suffix)->AsInterface(L"EditUI"));
        EXPECT_TRUE(edit && UiTest::TypeText(edit, *text));
    }
    EXPECT_TRUE(ClickNamed(dialog, L"btn_ok" + suffix));
}

void MacroPageTest::Cancel(HWND dialog) const {
    EXPECT_TRUE(ClickNamed(dialog, L"btn_cancel_" + std::wstring(page_.chip.suffix)));
}

void MacroPageTest::CaptureKeyAndConfirm(HWND dialog, WORD vk, WORD scan) const {
    CControlUI* name = UiTest::Find(dialog, L"result_value_" + std::wstring(page_.chip.suffix));
    SendKey(vk, scan, false, false);
    SendKey(vk, scan, false, true);
    EXPECT_TRUE(PumpUntil([&] { return name && !name->FetchText().empty(); })) << "the key was not captured";
    EXPECT_TRUE(ClickNamed(dialog, L"btn_ok_" + std::wstring(page_.chip.suffix)));
}

bool MacroPageTest::MenuCommand(const wchar_t* item, const wchar_t* listPattern, int row) const {
    auto* list = As<CListUI>(L"ListUI", listPattern);
    if (!list) return false;
    CControlUI* target = row >= 0 ? list->ItemAt(row) : static_cast<CControlUI*>(list);
    if (!target || !UiTest::Click(target, true)) return false;
    if (!PumpUntil([] { return FindWindowW(L"MenuWnd", nullptr) != nullptr; })) return false;
    HWND menu = FindWindowW(L"MenuWnd", nullptr);
    UiTest::PumpPending(30);
    CControlUI* entry = UiTest::Find(menu, item);
    return entry && UiTest::Click(entry);
}

}  // namespace MacroPages
