#pragma once
// The keyboard macro manager opened with the keyboard page's "macro_manager" button in the real
// main window, over a keyboard macro file the test writes, and what it left in that file.
#include <functional>
#include <string>
#include <vector>

#include "KeyboardFixture.h"
#include "EditorHarness.h"

namespace KbManager {

using Bytes = std::vector<BYTE>;

// One record of the keyboard macro file as the file format lays it out: 32 bytes of name, UTF-16
// high byte first, then 144 data bytes, both zero padded.
Bytes Record(const std::wstring& name, const Bytes& data);
Bytes Concat(std::initializer_list<Bytes> parts);
// The data field of record `index` of a file's bytes (empty when the file is shorter), cut after
// its end byte 0x06 when the rest is padding.
Bytes StoredMacro(const Bytes& file, std::size_t index);
std::wstring StoredName(const Bytes& file, std::size_t index);

// The device key codes of the keys the tests press (the US layout's HID usages).
inline constexpr BYTE kKeyA = 0x04, kKeyB = 0x05, kKeyC = 0x06;
// A header of repeat count 1, then the events, then the end byte.
Bytes Macro(const Bytes& events);

class ManagerTest : public Keyboard::PageTest {
protected:
    // Writes the keyboard macro file (before the page reads it), starts the main window and opens
    // the manager with the keyboard page's button.
    void Open(const Bytes& macroFile);
    void SetUp() override;
    void TearDown() override;

    HWND Manager() const { return manager_; }
    CControlUI* InManager(const std::wstring& name) const;
    std::wstring FilePath() const;
    Bytes File() const;
    // Rows of a list of the manager, as their texts.
    std::vector<std::wstring> Rows(const std::wstring& list) const;
    bool PickMacro(int index);
    bool PickStep(int index);
    bool Click(const std::wstring& name);
    // Runs `script` in the step dialog that `act` opens.
    void InDialog(const std::function<void(HWND)>& script, const std::function<void()>& act);
    // The menu command `item` on row `row` of a list (right-click, which picks the row, then the item).
    void Menu(const std::wstring& list, int row, const std::wstring& item);
    void StepMenu(int row, const std::wstring& item) { Menu(L"listex1", row, item); }
    void NameMenu(int row, const std::wstring& item) { Menu(L"listex", row, item); }
    // Types into a manager edit after a click that focuses it.
    bool Type(const std::wstring& edit, const std::wstring& text);
    // The key the dialog capture takes: press and release through SendInput.
    static void Stroke(WORD vk, WORD scan);
    // Input as a user's devices make it: SendInput from another thread while this one pumps
    // messages (and so runs the hooks). Returns once every event was taken.
    static void Send(const std::vector<INPUT>& events);
    static INPUT KeyEvent(WORD vk, WORD scan, bool up);
    static INPUT ButtonEvent(DWORD flags);

private:
    HWND manager_ = nullptr;
};

}  // namespace KbManager
