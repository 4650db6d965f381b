/*
 * Builds and takes apart the 176-byte records of the macro file and drives the manager window over
 * such a file. Open writes the file, starts the main window and keeps the manager's window handle;
 * the row, click and menu helpers search through that handle, so a test calls Open first. What a
 * test does goes through the UI, and the outcome is read back from the list rows or from the file
 * on disk.
 */
#include "ManagerFixture.h"

#include <atomic>
#include <thread>

#include "core/data/AppPaths.h"
#include "macro/manager/MacroManger.h"
#include "support/TestSupport.h"

namespace KbManager {

Bytes Record(const std::wstring& name, const Bytes& data) {
    Bytes record(176, 0);
    // Units past the sixteenth are dropped, and a name of exactly 16 has no terminator. 'A'
    // (0x0041) is stored as 00 41.
    for (std::size_t i = 0; i < name.size() && i < 16; ++i) {
        record[2 * i] = static_cast<BYTE>(name[i] >> 8);
        record[2 * i + 1] = static_cast<BYTE>(name[i] & 0xFF);
    }
    for (std::size_t i = 0; i < data.size() && i < 144; ++i) record[32 + i] = data[i];
    return record;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes StoredMacro(const Bytes& file, std::size_t index) {
    const std::size_t start = index * 176 + 32;
    // Record 1 has its data at 1 * 176 + 32 = 208, so the file must hold at least 352 bytes.
    if (file.size() < start + 144) return {};
    Bytes data(file.begin() + static_cast<std::ptrdiff_t>(start), file.begin() + static_cast<std::ptrdiff_t>(start + 144));
    // Trailing zeros all count as padding: the end byte 0x06 is what protects a zero before it,
    // and an all-zero field comes back empty.
    std::size_t used = data.size();
    while (used > 0 && data[used - 1] == 0) --used;
    data.resize(used);
    return data;
}

std::wstring StoredName(const Bytes& file, std::size_t index) {
    std::wstring name;
    // The bound tests the unit's second byte, so a file that ends early gives a shorter name, not
    // a read past its end.
    for (std::size_t i = 0; i < 16 && index * 176 + 2 * i + 1 < file.size(); ++i) {
        const wchar_t unit = static_cast<wchar_t>(file[index * 176 + 2 * i] << 8 | file[index * 176 + 2 * i + 1]);
        if (!unit) break;
        name.push_back(unit);
    }
    return name;
}

Bytes Macro(const Bytes& events) {
    // Macro({0x81, kKeyA}) gives 05 00 81 04 06.
    return TestSupport::JoinBytes({{0x05, 0x00}, events, {0x06}});
}

void ManagerTest::SetUp() { PageTest::SetUp(); }

void ManagerTest::TearDown() {
    // A test may have closed the manager itself, which leaves manager_ set to a dead handle;
    // IsWindow covers that.
    if (manager_ && IsWindow(manager_)) DestroyWindow(manager_);
    PageTest::TearDown();
}

std::wstring ManagerTest::FilePath() const { return MacroDataDirectory() + L"\\MacroKeyBoardData_58k.hex"; }

Bytes ManagerTest::File() const {
    const std::string bytes = TestSupport::ReadFileBytes(FilePath());
    return {bytes.begin(), bytes.end()};
}

void ManagerTest::Open(const Bytes& macroFile) {
    ASSERT_TRUE(EnsureMacroDataDirectory());
    ASSERT_TRUE(TestSupport::WriteFileBytes(FilePath(), std::string(macroFile.begin(), macroFile.end())));
    Start();
    ASSERT_TRUE(UiTest::Click(Find(L"macro_manager")));
    ASSERT_TRUE(PumpUntil([this] {
        manager_ = FindWindowW(L"MacroManagerPage", nullptr);
        return manager_ && IsWindowVisible(manager_) && InManager(L"listex");
    }));
    UiTest::PumpPending(30);
}

CControlUI* ManagerTest::InManager(const std::wstring& name) const { return UiTest::Find(manager_, name); }

std::vector<std::wstring> ManagerTest::Rows(const std::wstring& list) const {
    std::vector<std::wstring> rows;
    CControlUI* control = InManager(list);
    auto* owner = control ? static_cast<CListUI*>(control->AsInterface(L"ListUI")) : nullptr;
    // A list that isn't found gives no rows, just as an empty one does.
    for (int i = 0; owner && i < owner->ItemCount(); ++i) rows.push_back(owner->ItemAt(i)->FetchText());
    return rows;
}

bool ManagerTest::PickMacro(int index) { return PickRow(manager_, L"listex", index); }
bool ManagerTest::PickStep(int index) { return PickRow(manager_, L"listex1", index); }
bool ManagerTest::Click(const std::wstring& name) { return ClickNamed(manager_, name); }

void ManagerTest::InDialog(const std::function<void(HWND)>& script, const std::function<void()>& act) {
    bool shown = false;
    // Registered before act runs, because the dialog opens as a result of act.
    UiTest::OnWindowShown(L"MacroEdit", [&](HWND dialog) {
        shown = true;
        script(dialog);
    }, 8000);
    act();
    UiTest::PumpPending(20);
    EXPECT_TRUE(shown) << "no step dialog";
}

void ManagerTest::Menu(const std::wstring& listName, int row, const std::wstring& item) {
    auto* list = static_cast<CListUI*>(InManager(listName)->AsInterface(L"ListUI"));
    ASSERT_TRUE(list && list->ItemAt(row));
    ASSERT_TRUE(UiTest::Click(list->ItemAt(row), true));
    HWND menu = nullptr;
    // The menu is a window of its own, so the item is looked up there and not in the manager.
    ASSERT_TRUE(PumpUntil([&] { return (menu = FindWindowW(L"MenuWnd", nullptr)) && IsWindowVisible(menu); }));
    ASSERT_TRUE(ClickNamed(menu, item));
    UiTest::PumpPending(30);
}

bool ManagerTest::Type(const std::wstring& edit, const std::wstring& text) {
    auto* entry = static_cast<CEditUI*>(InManager(edit)->AsInterface(L"EditUI"));
    if (!entry || !UiTest::TypeText(entry, L"")) return false;
    // Over the text that is there, as a user who selected it first.
    SendMessageW(entry->NativeEditWindow(), EM_SETSEL, 0, -1);
    // With everything selected the typing replaces the old text: 0 typed over 254 enters 0, not
    // 2540.
    return UiTest::TypeText(entry, text);
}

void ManagerTest::Stroke(WORD vk, WORD scan) {
    SendKey(vk, scan, false, false);
    SendKey(vk, scan, false, true);
}

void ManagerTest::Send(const std::vector<INPUT>& events) {
    std::atomic<bool> done{false};
    std::atomic<UINT> taken{0};
    std::thread sender([&] {
        for (INPUT event : events) taken += SendInput(1, &event, sizeof(event));
        done = true;
    });
    const bool finished = PumpUntil([&] { return done.load(); }, 10000);
    // The thread uses this function's locals by reference, so it must end before they do. The
    // checks come after the join for the same reason, even when the wait timed out.
    sender.join();
    EXPECT_TRUE(finished);
    EXPECT_EQ(events.size(), taken.load());
}

INPUT ManagerTest::KeyEvent(WORD vk, WORD scan, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = scan;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT ManagerTest::ButtonEvent(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    // With only a button flag the click lands wherever the pointer is, so a test places the
    // pointer first.
    input.mi.dwFlags = flags;
    return input;
}

}  // namespace KbManager
