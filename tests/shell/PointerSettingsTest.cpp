// The pointer settings against the real registry and system parameters of the Wine prefix.
#include "core/system/RegistryText.h"
#include "core/system/SystemMouseSettings.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <map>
#include <string>

namespace {

const wchar_t kMouse[] = L"Control Panel\\Mouse";
const wchar_t kDesktop[] = L"Control Panel\\Desktop";

// A missing key and a missing value come back as texts that start with '<', so a failed comparison
// shows which one was absent. TearDown relies on that first character to tell an absent value from
// a stored one, so both markers must keep it.
std::wstring ReadText(const wchar_t* keyPath, const wchar_t* name) {
    auto key = OpenRegistryKey(keyPath, KEY_QUERY_VALUE);
    if (!key) return L"<no key>";
    return ReadRegistryText(key->get(), name).value_or(L"<none>");
}

// Creates the key when the prefix lacks it. The ASSERT leaves only this helper, which must
// therefore return void; the calling test runs on with the failure recorded.
void PutValue(const wchar_t* keyPath, const wchar_t* name, const std::wstring& text) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, keyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    WriteRegistryText(key, name, text);
    RegCloseKey(key);
}

void DeleteValue(const wchar_t* keyPath, const wchar_t* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath, 0, KEY_SET_VALUE, &key) == ERROR_SUCCESS) {
        RegDeleteValueW(key, name);
        RegCloseKey(key);
    }
}

// The system takes this speed by value in the pointer argument, hence the cast instead of an
// address. The last argument 0 keeps the change out of the user profile, so the registry texts
// stay as the test wrote them.
void PutSystemMouseSpeed(int speed) {
    SystemParametersInfoW(SPI_SETMOUSESPEED, speed, reinterpret_cast<void*>(static_cast<INT_PTR>(speed)), 0);
}

// If the call fails, -1 is left. It lies outside the valid speeds 1 to 20, so no expectation can
// match it by accident.
int SystemMouseSpeed() {
    int speed = -1;
    SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0);
    return speed;
}

// Keeps the prefix's settings as they were before each test.
class PointerSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // The map is keyed by the value name alone, which works because no name appears under both
        // keys. A new entry in kValues must keep the names distinct.
        for (const auto& [key, name] : kValues) saved_[name] = ReadText(key, name);
        savedSpeed_ = SystemMouseSpeed();
        // The settings are one global shared by all tests, so levels left by an earlier test would
        // otherwise show through where a read keeps what is there.
        SystemMouseSettings = {};
    }
    void TearDown() override {
        for (const auto& [key, name] : kValues) {
            const std::wstring& text = saved_[name];
            // An empty stored text is safe to index, since its first character reads as the
            // terminator, and it is written back as an empty value. A value that was absent before
            // the test is deleted, not restored as text.
            if (text[0] == L'<') DeleteValue(key, name); else PutValue(key, name, text);
        }
        PutSystemMouseSpeed(savedSpeed_);
    }
    static constexpr std::pair<const wchar_t*, const wchar_t*> kValues[] = {
        {kMouse, L"MouseSpeed"}, {kMouse, L"MouseThreshold1"}, {kMouse, L"MouseThreshold2"},
        {kMouse, L"DoubleClickSpeed"}, {kMouse, L"MouseSensitivity"}, {kDesktop, L"WheelScrollLines"}};
    std::map<std::wstring, std::wstring> saved_;
    int savedSpeed_ = 10;
};

TEST_F(PointerSettings, ReadsLevelsFromTheRegistryTexts) {
    // A level holds from its own threshold up to the next slower one: 900 gives level 1 but 899
    // already level 2, and 270 still gives level 10 while 269 falls to 11. Each row sets both
    // values, so one read checks two independent conversions.
    struct Case { const wchar_t* doubleClick; const wchar_t* wheel; int level; int lines; int pageScroll; };
    const Case cases[] = {
        {L"500", L"0", 7, 3, 0},       // 500 is below 550 and at least 480; no lines means three
        {L"-1", L"-1", 1, -1, 1},      // taken as unsigned: the slowest level; -1 lines scrolls pages
        {L"900", L"5", 1, 5, 0},
        {L"899", L"12", 2, 12, 0},
        {L"270", L"1", 10, 1, 0},
        {L"269", L"2", 11, 2, 0},
        {L"slow", L"x", 11, 3, 0},     // no digits read as 0
        {L"550", L"-5", 6, 1, 0},      // below one line, other than -1: one line
        {L"550", L"-2147483648", 6, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "DoubleClickSpeed " << std::string(c.doubleClick, c.doubleClick + wcslen(c.doubleClick)));
        PutValue(kMouse, L"DoubleClickSpeed", c.doubleClick);
        PutValue(kDesktop, L"WheelScrollLines", c.wheel);
        ReadSystemMouseSettings();
        EXPECT_EQ(SystemMouseSettings.doubleClickLevel, c.level);
        EXPECT_EQ(SystemMouseSettings.wheelLines, c.lines);
        EXPECT_EQ(SystemMouseSettings.pageScrollFlag, c.pageScroll);
    }
}

// The start-up read made on a helper thread is taken once: a later take reads the system as it is then.
TEST_F(PointerSettings, AReadMadeAheadIsTakenOnceAndLaterTakesReadTheSystemAgain) {
    PutValue(kMouse, L"DoubleClickSpeed", L"900");
    PutSystemMouseSpeed(20);
    ReadSystemMouseSettingsAhead();
    TakeSystemMouseSettingsReadAhead();
    EXPECT_EQ(SystemMouseSettings.doubleClickLevel, 1);
    EXPECT_EQ(SystemMouseSettings.pointerSpeedLevel, 11);
    // Both values change between the takes and no new read ahead is made. If the first result were
    // still held, the levels would stay at 1 and 11 instead of becoming 10 and 2.
    PutValue(kMouse, L"DoubleClickSpeed", L"270");
    PutSystemMouseSpeed(2);
    TakeSystemMouseSettingsReadAhead();
    EXPECT_EQ(SystemMouseSettings.doubleClickLevel, 10);
    EXPECT_EQ(SystemMouseSettings.pointerSpeedLevel, 2);
}

TEST_F(PointerSettings, ValuesThatAreNotBoundedStringsKeepTheDefaults) {
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kMouse, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    const DWORD number = 500;
    // The value exists but is a number, not a string. Had its 500 been used, the level would be 7;
    // had it been read as text without digits, 11. The expected 6 shows that it was passed over.
    RegSetValueExW(key, L"DoubleClickSpeed", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
    RegCloseKey(key);
    // 300 characters take 600 bytes even without the terminator.
    PutValue(kDesktop, L"WheelScrollLines", std::wstring(300, L'7'));   // longer than the 512-byte buffer
    ReadSystemMouseSettings();
    EXPECT_EQ(SystemMouseSettings.doubleClickLevel, 6);
    EXPECT_EQ(SystemMouseSettings.wheelLines, 6);
    EXPECT_EQ(SystemMouseSettings.pageScrollFlag, 0);
}

TEST_F(PointerSettings, ReadsThePointerSpeedLevelFromTheSystem) {
    // The pairs follow speed / 2 + 1 in whole numbers: 19 / 2 is 9, giving level 10, and 1 / 2 is
    // 0, giving level 1. Speeds 2 and 3 therefore share level 2.
    struct Case { int speed; int level; };
    for (const Case c : {Case{10, 6}, Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{19, 10}, Case{20, 11}}) {
        SCOPED_TRACE(c.speed);
        PutSystemMouseSpeed(c.speed);
        ReadSystemMouseSettings();
        EXPECT_EQ(SystemMouseSettings.pointerSpeedLevel, c.level);
    }
}

TEST_F(PointerSettings, AppliesLevelsToTheRegistryAndTheSystem) {
    struct Case { int speedLevel; int clickLevel; const wchar_t* sensitivity; int systemSpeed; const wchar_t* clickText; };
    const Case cases[] = {
        {6, 7, L"10", 10, L"480"},
        {1, 1, L"1", 1, L"900"},
        {2, 11, L"2", 2, L"200"},
        {0, 12, L"1", 1, L"200"},      // out of range: clamped to the nearest level
        {40, -3, L"20", 20, L"900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speedLevel);
        // The initialiser goes by position: precision flag, page-scroll flag, double-click level,
        // pointer speed level, wheel lines. With precision on, the three acceleration texts must
        // read 1, 6 and 10 whatever the levels are.
        SystemMouseSettings = {1, 0, c.clickLevel, c.speedLevel, 4};
        ApplySystemMouseSettings();
        EXPECT_EQ(ReadText(kMouse, L"MouseSensitivity"), c.sensitivity);
        EXPECT_EQ(ReadText(kMouse, L"DoubleClickSpeed"), c.clickText);
        EXPECT_EQ(ReadText(kMouse, L"MouseSpeed"), L"1");
        EXPECT_EQ(ReadText(kMouse, L"MouseThreshold1"), L"6");
        EXPECT_EQ(ReadText(kMouse, L"MouseThreshold2"), L"10");
        EXPECT_EQ(ReadText(kDesktop, L"WheelScrollLines"), L"4");
        EXPECT_EQ(SystemMouseSpeed(), c.systemSpeed);
    }
    // Lines below one, page scrolling off: one line, never a huge unsigned count.
    for (int stray : {-7, -1, 0}) {
        SCOPED_TRACE(stray);
        // The page-scroll flag is still 0 from the last table row. As a UINT, -1 equals
        // WHEEL_PAGESCROLL, so passing it through would scroll by pages although the flag is off.
        SystemMouseSettings.wheelLines = stray;
        ApplySystemMouseSettings();
        EXPECT_EQ(ReadText(kDesktop, L"WheelScrollLines"), L"1");
        UINT applied = 0;
        SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &applied, 0);
        EXPECT_EQ(applied, 1u);
    }
    // The line count is still 0 from the loop above, so the flag alone must decide the result.
    SystemMouseSettings.pageScrollFlag = 1;
    ApplySystemMouseSettings();
    UINT lines = 0;
    SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    EXPECT_EQ(lines, static_cast<UINT>(WHEEL_PAGESCROLL)) << "one screen per notch";
}

TEST_F(PointerSettings, ResetWritesTheFixedValues) {
    // Every field starts away from its reset value, so a setting that the reset skipped would show
    // up below.
    SystemMouseSettings = {1, 1, 2, 9, 1};
    ResetSystemMouseSettings();
    EXPECT_EQ(ReadText(kMouse, L"DoubleClickSpeed"), L"550");
    EXPECT_EQ(ReadText(kMouse, L"MouseSensitivity"), L"10");
    EXPECT_EQ(ReadText(kDesktop, L"WheelScrollLines"), L"6");
    for (const wchar_t* name : {L"MouseSpeed", L"MouseThreshold1", L"MouseThreshold2"}) {
        EXPECT_EQ(ReadText(kMouse, name), L"0");
    }
    EXPECT_EQ(SystemMouseSpeed(), 10);
    // Reads the written texts back through the normal path: 550 and system speed 10 must both come
    // out as level 6, so that a reset and a later read agree.
    ReadSystemMouseSettings();
    EXPECT_EQ(SystemMouseSettings.doubleClickLevel, 6);
    EXPECT_EQ(SystemMouseSettings.pointerSpeedLevel, 6);
    EXPECT_EQ(SystemMouseSettings.precisionFlag, 0);
}

}  // namespace
