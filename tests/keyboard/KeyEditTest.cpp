// The key editor on the real keyboard page: each kind of assignment reaches the keyboard byte for
// byte and survives a restart, the combinations read from the keyboard keep their codes when the
// list is rebuilt, and keys are captured from SendInput through the main window's raw input.
#include "KeyboardFixture.h"

#include "EditorHarness.h"
#include "assign/keyboard/KeyEdit.h"
#include "core/data/DeviceSettings.h"
#include "core/data/KeyboardDefaults.h"
#include "core/data/MacroChips.h"

namespace Keyboard {
namespace {

struct KeyStroke {
    WORD vk, scan;
};
// For a letter the virtual-key code is its uppercase ASCII character; the second number is the
// scan code. Neither is the keyboard's own key code: A is sent as 'A' with 0x1E, but is 0x04 in
// the codes checked below.
constexpr KeyStroke kKeyA{'A', 0x1E}, kKeyB{'B', 0x30}, kKeyC{'C', 0x2E}, kKeyD{'D', 0x20}, kKeyQ{'Q', 0x10},
    kKeyX{'X', 0x2D}, kKeyZ{'Z', 0x2C};

void Send(const KeyStroke& key, bool up) { SendKey(key.vk, key.scan, false, up); }

// Counts the keyboard records the main window's dispatcher hands out.
struct KeyRecordCounter final : RawInputReceiver {
    void OnRawInput(const RAWINPUT& input) override {
        // Key-down and key-up each arrive as a record of their own, so one full stroke adds two.
        if (input.header.dwType == RIM_TYPEKEYBOARD) ++records;
    }
    int records = 0;
};

std::wstring KeyText(HWND editor) { return UiTest::Find(editor, L"result_key_value")->FetchText(); }

// Types the strokes (press and release each) and waits until the editor shows `text`.
bool Type(HWND editor, std::initializer_list<KeyStroke> keys, const std::wstring& text) {
    // Nothing waits between the strokes, so two keys fall inside the chord window and show as one
    // chord, as C then D gives C+D. A test that wants separate keys has to sleep between two
    // calls.
    for (const KeyStroke& key : keys) {
        Send(key, false);
        Send(key, true);
    }
    return PumpUntil([&] { return KeyText(editor) == text; }, 5000);
}

MacroEntryPtr Macro(const wchar_t* name, BYTE first) {
    auto entry = std::make_shared<MacroEntry>();
    entry->name = name;
    // Apart from the first byte the macro is all zeros, so that byte is what tells one macro from
    // another in the keyboard's image.
    entry->bytes.assign(144, 0);
    entry->bytes[0] = first;
    return entry;
}

int KeyByte(const std::vector<BYTE>& image, int profile, int key) { return image[static_cast<std::size_t>(Keys(profile) + key)]; }

// The combination code a key's byte refers to, -1 when the byte is no combination slot.
int ComboOfKey(const std::vector<BYTE>& image, int profile, int key) {
    // The sixteen codes 0xE0 to 0xEF name slots 0 to 15 of the profile's own list. With KB_03 at
    // 0xE1 the result is slot 1's code, 0x0405 for A+B.
    const int code = KeyByte(image, profile, key);
    return code >= 0xE0 && code <= 0xEF ? ComboCode(image, profile, code - 0xE0) : -1;
}

class KeyEditPageTest : public PageTest {
protected:
    // Clicks the control that opens the editor and runs `script` in it.
    void Edit(const std::wstring& opener, std::function<void(HWND)> script) {
        // The script is registered before the click, so it is already waiting when the editor
        // appears. It is moved into the callback because that may run after this function's
        // parameter is gone.
        UiTest::OnWindowShown(L"KeyEdit", [script = std::move(script)](HWND editor) { script(editor); }, 8000);
        // A failed ASSERT leaves just this helper; the test that called it carries on with its
        // next step.
        ASSERT_TRUE(UiTest::Click(Find(opener)));
        UiTest::PumpPending(20);
    }
};

TEST_F(KeyEditPageTest, EachKindReachesTheKeyboardAndSurvivesARestart) {
    const std::vector<BYTE> shipped = ShippedDefaults();
    // As the keyboard holds profile 0: KB_03 is the chord A+B (slot 1), KB_07 Shift+A (slot 0).
    PatchDevice({{Keys(0) + 0x03, 0xE1}, {Keys(0) + 0x07, 0xE0}, {Keys(0) + kComboSlots, 0x82},
                 {Keys(0) + kComboSlots + 1, 0x04}, {Keys(0) + kComboSlots + 2, 0x04}, {Keys(0) + kComboSlots + 3, 0x05},
                 {Keys(0) + 0x20, 0x29}});
    Start();
    // KB_13 picks row 1, Combo, whose first byte 0x22 is looked for in the image after the write.
    KeyboardMacroList = {Macro(L"Greeting", 0x11), Macro(L"Combo", 0x22)};

    Edit(L"KB_10", [](HWND editor) {
        EXPECT_TRUE(ClickNamed(editor, L"key_setting"));
        EXPECT_TRUE(Type(editor, {kKeyZ}, L"Z"));
        SaveScreen(editor, L"keyedit_key");
        ClickNamed(editor, L"btn_ok");
    });
    Edit(L"KB_11", [](HWND editor) {
        EXPECT_TRUE(ClickNamed(editor, L"key_setting"));
        // The box is ticked before the key is typed, so the editor goes straight to Shift+X and
        // the stored code carries Shift in its high byte.
        EXPECT_TRUE(ClickNamed(editor, L"shift_check"));
        EXPECT_TRUE(Type(editor, {kKeyX}, L"Shift+X"));
        SaveScreen(editor, L"keyedit_combination");
        ClickNamed(editor, L"btn_ok");
    });
    Edit(L"KB_12", [](HWND editor) {
        EXPECT_TRUE(ClickNamed(editor, L"key_setting"));
        EXPECT_TRUE(Type(editor, {kKeyC, kKeyD}, L"C+D"));
        ClickNamed(editor, L"btn_ok");
    });
    Edit(L"KB_13", [](HWND editor) {
        EXPECT_TRUE(ClickNamed(editor, L"macro_setting"));
        EXPECT_TRUE(PickRow(editor, L"result_macro_value", 1));
        SaveScreen(editor, L"keyedit_macro");
        ClickNamed(editor, L"btn_ok");
    });
    Edit(L"KB_14", [](HWND editor) {
        EXPECT_TRUE(ClickNamed(editor, L"multimedia_setting"));
        // The list counts from zero and item n is stored as 0xA0 + n, so item 4 must arrive as
        // 0xA4.
        EXPECT_TRUE(UiTest::ClickComboItem(static_cast<CComboUI*>(UiTest::Find(editor, L"result_mulitmedia_value")->AsInterface(L"ComboUI")), 4));
        SaveScreen(editor, L"keyedit_multimedia");
        ClickNamed(editor, L"btn_ok");
    });
    // This opener edits the FN keys, so the script must first choose which one. Item 2 is FN_3,
    // whose byte lies at offset kFnKeys + 2, and multimedia item 0 makes it 0xA0.
    Edit(L"FN_Setting", [](HWND editor) {
        auto* fn = static_cast<CComboUI*>(UiTest::Find(editor, L"FN_key_setting")->AsInterface(L"ComboUI"));
        EXPECT_TRUE(fn->FetchVisible());
        EXPECT_TRUE(UiTest::ClickComboItem(fn, 2));
        EXPECT_TRUE(ClickNamed(editor, L"multimedia_setting"));
        EXPECT_TRUE(UiTest::ClickComboItem(static_cast<CComboUI*>(UiTest::Find(editor, L"result_mulitmedia_value")->AsInterface(L"ComboUI")), 0));
        SaveScreen(editor, L"keyedit_fn");
        ClickNamed(editor, L"btn_ok");
    });
    Edit(L"KB_20", [](HWND editor) { ClickNamed(editor, L"btn_reset"); });
    // Cancel changes nothing.
    const KeyRecord untouched = KeyMap1.at(L"KB_16");
    const auto combos = ComboKeyList_832;
    Edit(L"KB_16", [](HWND editor) {
        EXPECT_TRUE(ClickNamed(editor, L"key_setting"));
        EXPECT_TRUE(Type(editor, {kKeyQ}, L"Q"));
        ClickNamed(editor, L"btn_cancel");
    });
    EXPECT_EQ(untouched.currentValue, KeyMap1.at(L"KB_16").currentValue);
    EXPECT_EQ(combos, ComboKeyList_832);
    // The page already tells the keys apart before anything is written: the reassigned KB_10 has
    // the changed picture, and KB_20, reset to its default, has the normal one.
    EXPECT_EQ(L"key_change", KeyImage(0x10));
    EXPECT_EQ(L"key_normal", KeyImage(0x20));

    // Z has the key code 0x1D, so this byte shows that the new data has arrived. The image is
    // copied next and also serves as the reference after the restart.
    ASSERT_TRUE(WriteAndWait([](const auto& image) { return KeyByte(image, 0, 0x10) == 0x1D; }));
    const std::vector<BYTE> device = DeviceImage();
    EXPECT_EQ(0xA4, KeyByte(device, 0, 0x14)) << "Mute";
    EXPECT_EQ(0xA0, device[static_cast<std::size_t>(Keys(0) + kFnKeys + 2)]) << "FN_3";
    EXPECT_EQ(shipped[Keys(0) + 0x20], KeyByte(device, 0, 0x20)) << "back to its default";
    EXPECT_EQ(0xC0, KeyByte(device, 0, 0x13)) << "the first macro slot";
    const wchar_t* name = L"Combo";
    // For the first letter, C or 0x0043, byte 528 must be 0 and byte 529 must be 0x43. The macro's
    // own bytes start 32 bytes after the name does.
    for (int i = 0; i < 5; ++i) {   // slot 0's name, big-endian
        EXPECT_EQ(0, device[static_cast<std::size_t>(528 + 2 * i)]);
        EXPECT_EQ(name[i], device[static_cast<std::size_t>(528 + 2 * i + 1)]);
    }
    EXPECT_EQ(0x22, device[528 + 32]) << "slot 0's macro bytes";
    struct Combination {
        int key, code;
    };
    // The high byte is either the modifier (0x82 for Shift) or the chord's first key, and the low
    // byte is the last key: 0x821B is Shift+X, 0x0607 is C+D. Slot numbers are left unchecked
    // because a rebuild may move a combination; its code must stay.
    for (const Combination& c : {Combination{0x03, 0x0405}, {0x07, 0x8204}, {0x11, 0x821B}, {0x12, 0x0607}}) {
        EXPECT_EQ(c.code, ComboOfKey(device, 0, c.key)) << "key " << c.key;
        // Both profiles carry the one shared list.
        EXPECT_EQ(c.code, ComboCode(device, 1, KeyByte(device, 0, c.key) - 0xE0));
    }

    Restart();
    // The records of the new window are compared with the image saved before the restart, so a key
    // that is written correctly but read back differently fails here.
    for (int key : {0x03, 0x07, 0x10, 0x11, 0x12, 0x13, 0x14, 0x20})
        EXPECT_EQ(device[static_cast<std::size_t>(Keys(0) + key)], KeyMap1.at(KeyTableName(key)).currentValue) << key;
    EXPECT_EQ(KeyKind::Combination, KeyMap1.at(L"KB_11").kind);
    EXPECT_EQ(KeyKind::Macro, KeyMap1.at(L"KB_13").kind);
    EXPECT_EQ(L"Combo", KeyMap1.at(L"KB_13").currentName);
    EXPECT_EQ(KeyKind::Multimedia, KeyMap1.at(L"KB_14").kind);
    EXPECT_EQ(0xA0u, FnKeyMap1.at(L"FN_3").currentValue);
}

TEST_F(KeyEditPageTest, TheSeventeenthCombinationReturnsToItsDefault) {
    const std::vector<BYTE> shipped = ShippedDefaults();
    std::vector<std::pair<int, BYTE>> patch;
    // Sixteen chords on KB_30..KB_3F of profile 0, a seventeenth on KB_40 of profile 1.
    for (int s = 0; s < 16; ++s) {
        // For s = 3, KB_33 holds 0xE3 and slot 3 holds 0x0413. All sixteen codes differ, so none
        // can share a slot.
        patch.push_back({Keys(0) + 0x30 + s, static_cast<BYTE>(0xE0 + s)});
        patch.push_back({Keys(0) + kComboSlots + 2 * s, 0x04});
        patch.push_back({Keys(0) + kComboSlots + 2 * s + 1, static_cast<BYTE>(0x10 + s)});
    }
    // Profile 1 can use slot 0 for 0x2829 because the lists on the keyboard are still separate.
    // Merged into one shared list, the two profiles need seventeen slots.
    patch.push_back({Keys(1) + 0x40, 0xE0});
    patch.push_back({Keys(1) + kComboSlots, 0x28});
    patch.push_back({Keys(1) + kComboSlots + 1, 0x29});
    PatchDevice(patch);
    Start();
    // The edit itself has nothing to do with combinations; accepting it is what makes the lists
    // get rebuilt and the overflow show.
    Edit(L"KB_00", [](HWND editor) {
        EXPECT_TRUE(ClickNamed(editor, L"multimedia_setting"));
        EXPECT_TRUE(UiTest::ClickComboItem(static_cast<CComboUI*>(UiTest::Find(editor, L"result_mulitmedia_value")->AsInterface(L"ComboUI")), 1));
        ClickNamed(editor, L"btn_ok");
    });
    ASSERT_TRUE(WriteAndWait([](const auto& image) { return KeyByte(image, 0, 0) == 0xA1; }));
    const std::vector<BYTE> device = DeviceImage();
    for (int s = 0; s < 16; ++s) EXPECT_EQ(0x0410 + s, ComboOfKey(device, 0, 0x30 + s)) << s;
    // Profile 0 comes first in the rebuild and fills the list, so the key of profile 1 is the one
    // that loses its chord and gets its shipped code back.
    EXPECT_EQ(shipped[Keys(1) + 0x40], KeyByte(device, 1, 0x40));
}

// The editor over a plain owner window, on a key of the keyboard's first table.
class KeyCaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        DeviceSettings_832 = DeviceSettings832{};
        KeyMap1[L"KB_00"] = MakeDefaultKeyRecord(0x04);
    }
    OwnerWindow owner;
};

TEST_F(KeyCaptureTest, SendInputKeysMakeKeysAndChords) {
    KeyRecord& record = KeyMap1.at(L"KB_00");
    KeyEdit editor(owner, &record);
    KeyRecordCounter counter;
    RunEditor(editor, L"KeyEdit", [&](HWND window) {
        EXPECT_TRUE(ClickNamed(window, L"key_setting"));
        // The dispatcher is given the address of a local object, so the counter is taken out again
        // before it goes out of scope.
        RawInputDispatcher::Of(owner.Handle()).AddReceiver(&counter);
        EXPECT_TRUE(Type(window, {kKeyA, kKeyB}, L"A+B")) << "two keys at once make a chord";
        EXPECT_EQ(0x0405u, editor.Capture().code);
        EXPECT_TRUE(Type(window, {kKeyC}, L"C")) << "the key after a chord starts anew";
        // Without this pause D would join C as the chord C+D. The pause after D keeps it from
        // pairing with A in the same way.
        Sleep(kChordWindowMs + 100);
        EXPECT_TRUE(Type(window, {kKeyD}, L"D")) << "500 ms later a key is a key of its own";
        Sleep(kChordWindowMs + 100);
        // A held key repeats its key-down; the repeats are no second key.
        const int before = counter.records;
        for (int i = 0; i < 3; ++i) Send(kKeyA, false);
        Send(kKeyA, true);
        // Three key-downs and one key-up make four records. Waiting for the text would prove
        // nothing, since A already shows after the first key-down, before the repeats have been
        // handled.
        EXPECT_TRUE(PumpUntil([&] { return counter.records >= before + 4; }));
        EXPECT_EQ(L"A", KeyText(window));
        EXPECT_TRUE(ClickNamed(window, L"ctrl_check"));
        EXPECT_EQ(L"Ctrl+A", KeyText(window));
        // No pause is needed before X: while a modifier box is ticked a new key replaces the old
        // one instead of forming a chord.
        EXPECT_TRUE(Type(window, {kKeyX}, L"Ctrl+X"));
        RawInputDispatcher::Of(owner.Handle()).RemoveReceiver(&counter);
        ClickNamed(window, L"btn_ok");
    });
    EXPECT_EQ(KeyKind::Combination, record.kind);
    EXPECT_EQ(L"Ctrl+X", record.currentName);
    EXPECT_EQ(0xE0u, record.currentValue);
    // Ctrl is 0x81 and X is 0x1B. The list holds this one code because A+B and the other keys
    // tried on the way were never accepted with OK.
    EXPECT_EQ(std::vector<std::uint16_t>{0x811B}, ComboKeyList_832);
}

}  // namespace
}  // namespace Keyboard

namespace Keyboard {
namespace {

TEST_F(KeyCaptureTest, MacroChoicesWithoutASlotOrAMacroChangeNothing) {
    // Six keys hold six different macros: every slot is taken.
    for (int m = 0; m < 6; ++m) {
        // KB_10 to KB_15 get the slot codes 0xC0 to 0xC5, each with a macro object of its own.
        KeyRecord& key = KeyMap1[KeyTableName(static_cast<std::size_t>(0x10 + m))] = MakeDefaultKeyRecord(0x20);
        key.kind = KeyKind::Macro;
        key.macro = Macro(L"m", static_cast<BYTE>(m));
        key.currentValue = static_cast<std::uint32_t>(0xC0 + m);
        DeviceMacroList_832.push_back(key.macro);
    }
    // Row 0 is the very object that KB_12 holds in slot 2, not an equal copy; row 1 is a macro
    // that has no slot yet.
    KeyboardMacroList = {DeviceMacroList_832[2], Macro(L"seventh", 7)};
    KeyRecord& record = KeyMap1.at(L"KB_00");

    struct Case {
        const char* what;
        int row;
        bool listEmptiedMeanwhile;
        std::uint32_t value;  // what the key holds afterwards
        bool told;
    };
    // The cases run in turn on the same record. The first two must leave it at 0x04, so the one
    // that does change it comes last.
    const Case cases[] = {
        {"a seventh macro finds no slot", 1, false, 0x04, true},
        {"the list shrank while the editor was open", 1, true, 0x04, false},
        // It is KB_12's macro; KB_00 comes first in key order, so the rebuild gives both slot 0.
        {"a macro already in a slot shares it", 0, false, 0xC0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A copy is kept because the second case empties the list while the editor is open; it is
        // put back for the next case.
        const MacroList list = KeyboardMacroList;
        bool told = false;
        // The handler is set up for every case, including those that expect no message, so an
        // unexpected box is noticed and closed.
        UiTest::OnWindowShown(L"MessageBox", [&told](HWND box) {
            told = true;
            UiTest::Click(UiTest::Find(box, L"btn_ok"));
        });
        KeyEdit editor(owner, &record);
        RunEditor(editor, L"KeyEdit", [&](HWND window) {
            EXPECT_TRUE(ClickNamed(window, L"macro_setting"));
            EXPECT_TRUE(PickRow(window, L"result_macro_value", c.row));
            if (c.listEmptiedMeanwhile) KeyboardMacroList.clear();
            ClickNamed(window, L"btn_ok");
        });
        EXPECT_EQ(c.value, record.currentValue);
        EXPECT_EQ(c.told, told);
        EXPECT_EQ(6u, DeviceMacroList_832.size());
        // Two keys must have the same value exactly when they share a macro object. In the first
        // two cases both sides are false, 0xC2 against 0x04; in the last both are true.
        EXPECT_EQ(KeyMap1.at(L"KB_12").macro == record.macro, KeyMap1.at(L"KB_12").currentValue == record.currentValue);
        KeyboardMacroList = list;
        UiTest::PumpPending(20);
    }
}

}  // namespace
}  // namespace Keyboard
