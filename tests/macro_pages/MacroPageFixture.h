#pragma once
// A mouse page's macro file page in the real main window over its simulated device: the store
// file's records built apart from the program, the name and step lists' rows, and the step and
// name dialogs answered by real typing and clicks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "../pages421x/ChipPageFixture.h"

namespace MacroPages {

using Bytes = std::vector<std::uint8_t>;

// A skin whose page of the chip holds its macro page of the kind ("File" or "Folder"), whichever one
// the program's layout holds.
std::wstring SkinWithMacroPage(const wchar_t* suffix, const char* kind);

struct PageCase {
    Pages421x::ChipCase chip;
    const wchar_t* storeFile;
    std::size_t nameSize, dataSize;
};
extern const PageCase k58K, k58KDriver, k4217, k4219, k4230;
extern const PageCase kPageCases[5];
extern const PageCase k421xCases[3], k58KCases[2];
bool Is58K(const PageCase& page);

// Equal bytes, or where they first differ (record and offset) and both sizes.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected, const PageCase& page);
// A 58K-family macro built apart from the program: the stop flag (1: stop), the length of what
// follows it (the 58K_Driver's in two bytes, high first), FD and the repeat byte (count - 1, FF
// endless), the events, FC and the checksum: the low byte of the sum from offset 1, XOR 5A.
Bytes Macro58K(const PageCase& page, std::uint8_t stopFlag, std::uint8_t repeat, const Bytes& events);
// The names of a store file's records, read apart from the program.
std::vector<std::wstring> RecordNames(const std::string& file, const PageCase& page);
// One store-file record: the name UTF-16 big-endian in its field, then the data, both zero padded.
std::string Record(const std::wstring& name, const Bytes& data, const PageCase& page);

class MacroPageTest : public Pages421x::ChipPageTest {
protected:
    // Starts the chip's page over the shipped store file (or over `store` as the user's store file)
    // and opens its macro section.
    void Open(const PageCase& page, const std::string& store = {});
    void RestartPage();

    std::wstring StorePath() const;
    std::string StoreBytes() const;
    // The store file holds exactly these bytes (a failure names the first differing record).
    ::testing::AssertionResult StoreIs(const std::string& expected) const;
    // The shipped store file the first start reads.
    std::string SeedBytes() const;

    std::vector<std::wstring> NameRows() const;
    std::vector<std::wstring> StepRows() const;
    CListUI* NameList() const;
    CListUI* StepList() const;
    bool PickName(int row) const;
    bool PickStep(int row) const;

    // Runs `script` on the chip's step or name dialog once it shows, while `act` (the click or
    // notification that opens it) runs; false when no dialog showed.
    bool WithDialog(const std::function<void(HWND)>& script, const std::function<void()>& act) const;
    // Dialog answers: type into the entries and confirm, or cancel.
    void TypeAndConfirm(HWND dialog, const std::wstring& first, const std::wstring& second = L"") const;
    void Cancel(HWND dialog) const;
    // A key pressed and released through SendInput while the key dialog waits, then OK.
    void CaptureKeyAndConfirm(HWND dialog, WORD vk, WORD scan) const;
    // Right-clicks the row of the list (the list itself for -1), waits for the pop-up menu and
    // clicks its item; false when the menu or the item is missing.
    bool MenuCommand(const wchar_t* item, const wchar_t* listPattern = L"Macro_Info_list_@", int row = -1) const;

    // Runs `act` (which opens a file dialog, at once or queued) with the dialog answered by `path`
    // (an empty path cancels it) and returns once the command has run.
    void WithFileDialog(const std::wstring& path, const std::function<void()>& act) const;

    PageCase page_ = k4217;
};

}  // namespace MacroPages
