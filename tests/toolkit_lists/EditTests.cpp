// The entry: silent and notifying text changes, the signed-number check, digits only and the length limit.
#include <gtest/gtest.h>

#include "ListsWindow.h"

namespace {

// "signed" and "upper" differ only in the case of the attribute's value, and that alone decides
// whether the number check is on.
const char* const kEditLayout = R"(
<VerticalLayout bkcolor="#FFF0F0F0" inset="10,10,10,10" childpadding="8">
  <Edit name="plain" height="26" bkcolor="#FFFFFFFF" bordercolor="#FF808080" bordersize="1" textpadding="4,0,4,0"/>
  <Edit name="signed" height="26" usernumberonly="true"/>
  <Edit name="upper" height="26" usernumberonly="TRUE"/>
  <Edit name="digits" height="26" numberonly="true" maxchar="7"/>
  <Button name="other" height="26" text="other"/>
</VerticalLayout>)";

// Reads the text from the native edit window, so that it can be compared with the control's own
// FetchText(). The edit must be in use, since NativeEditWindow() is null otherwise. The buffer
// holds 63 characters and the terminator; longer text is cut.
UiString NativeText(CEditUI* edit) {
    wchar_t buffer[64]{};
    GetWindowTextW(edit->NativeEditWindow(), buffer, 64);
    return buffer;
}

class EditTest : public LayoutTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenLayout(kEditLayout));
        // The text of every "textchanged" at its delivery.
        window.onNotify = [this](UiNotification& n) {
            if (UiEqualsNoCase(n.type, L"textchanged")) seen.push_back(Narrow(n.sender->FetchText()));
        };
    }
    // Swapping with an empty vector hands over the texts and clears the record, so each check
    // covers just what came since the one before.
    std::vector<std::string> TakeSeen() {
        std::vector<std::string> out;
        out.swap(seen);
        return out;
    }

    std::vector<std::string> seen;
};

using Texts = std::vector<std::string>;

TEST_F(EditTest, PutTextIsSilentUntilEditedThenRaisesAtOnceAndNests) {
    auto* edit = window.Get<CEditUI>(L"plain");
    ASSERT_NE(edit, nullptr);
    // No native window exists before the first click, and in that state a text change raises no
    // notice.
    edit->PutText(L"abc");
    EXPECT_EQ(edit->FetchText(), L"abc");
    EXPECT_EQ(edit->NativeEditWindow(), nullptr);
    EXPECT_TRUE(window.TakeNotices().empty());

    ASSERT_TRUE(UiTest::Click(edit));
    ASSERT_NE(edit->NativeEditWindow(), nullptr);
    EXPECT_EQ(NativeText(edit), L"abc");
    // The start values differ from the expected 0 and 3, so the checks fail if the message writes
    // nothing.
    DWORD from = 1, to = 0;
    SendMessageW(edit->NativeEditWindow(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    // Clicking into the entry selects the whole text: 0 to 3 for "abc".
    EXPECT_EQ(from, 0u);
    EXPECT_EQ(to, 3u);
    EXPECT_TRUE(window.TakeNotices().empty());

    // A handler replacing the text sees the replacement in a nested notification.
    window.onNotify = [this, edit](UiNotification& n) {
        if (!UiEqualsNoCase(n.type, L"textchanged")) return;
        // The text is recorded before it is replaced. The inner PutText() calls this handler again
        // before it returns, so the order is "bad", then "good". The second call stops there
        // because "good" does not match the condition.
        seen.push_back(Narrow(edit->FetchText()));
        if (edit->FetchText() == L"bad") edit->PutText(L"good");
    };
    edit->PutText(L"bad");
    EXPECT_EQ(TakeSeen(), (Texts{"bad", "good"}));
    EXPECT_EQ(edit->FetchText(), L"good");
    EXPECT_EQ(NativeText(edit), L"good");

    // Pressing another control ends the editing: the native window goes away and the text stays in
    // the control.
    ASSERT_TRUE(UiTest::Click(window.Get<CControlUI>(L"other")));
    EXPECT_EQ(edit->NativeEditWindow(), nullptr);
    EXPECT_EQ(edit->FetchText(), L"good");
    const auto notices = window.TakeNotices();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "textchanged plain 0 0"), notices.end());
    EXPECT_NE(std::find(notices.begin(), notices.end(), "killfocus plain 0 0"), notices.end());
}

TEST_F(EditTest, UserNumberOnlyPutsZeroForARefusedText) {
    auto* edit = window.Get<CEditUI>(L"signed");
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsUserNumberOnly());
    edit->PutText(L"");
    ASSERT_TRUE(UiTest::TypeText(edit, L"5"));
    EXPECT_EQ(TakeSeen(), Texts{"5"});
    // The typed minus lands after the 5, and "5-" is no signed number, so the text becomes "0".
    // One notice arrives, for the replacement.
    ASSERT_TRUE(UiTest::TypeText(edit, L"-"));
    EXPECT_EQ(TakeSeen(), Texts{"0"});   // none for "5-"
    EXPECT_EQ(edit->FetchText(), L"0");
    EXPECT_EQ(NativeText(edit), L"0");

    // Selecting everything makes the next key replace the "0"; without it the text would become
    // "0-" and be refused again. A minus alone is accepted, as it may begin a negative number.
    SendMessageW(edit->NativeEditWindow(), EM_SETSEL, 0, -1);
    ASSERT_TRUE(UiTest::TypeText(edit, L"-"));
    EXPECT_EQ(TakeSeen(), Texts{"-"});
    EXPECT_EQ(edit->FetchText(), L"-");

    auto* upper = window.Get<CEditUI>(L"upper");
    // The value "TRUE" does not switch the check on, so a letter passes.
    EXPECT_FALSE(upper->IsUserNumberOnly());
    ASSERT_TRUE(UiTest::TypeText(upper, L"a"));
    EXPECT_EQ(TakeSeen(), Texts{"a"});
}

TEST_F(EditTest, NumberOnlyRefusesMinusAndMaxCharsStopsTyping) {
    auto* edit = window.Get<CEditUI>(L"digits");
    ASSERT_NE(edit, nullptr);
    // The minus is dropped, 1 to 7 fill the limit of seven characters, and 8 and 9 are refused.
    ASSERT_TRUE(UiTest::TypeText(edit, L"12-3456789"));
    EXPECT_EQ(edit->FetchText(), L"1234567");
    EXPECT_EQ(NativeText(edit), L"1234567");
}

TEST_F(EditTest, FocusLeavingForAnotherWindowEndsEditing) {
    auto* edit = window.Get<CEditUI>(L"plain");
    ASSERT_TRUE(UiTest::TypeText(edit, L"x"));
    // Confirms that the native edit really has the keyboard focus, without which the focus change
    // below would prove nothing.
    ASSERT_EQ(GetFocus(), edit->NativeEditWindow());
    window.TakeNotices();
    HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 400, 0, 60, 60, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetFocus(other);
    // The messages are pumped before the checks, so work that the focus change has queued is done
    // by then.
    UiTest::PumpPending(100);
    EXPECT_EQ(edit->NativeEditWindow(), nullptr);
    EXPECT_FALSE(edit->HasFocus());
    // The whole list is compared: losing the focus raises "killfocus" and no further
    // "textchanged".
    EXPECT_EQ(window.TakeNotices(), std::vector<std::string>{"killfocus plain 0 0"});
    EXPECT_EQ(edit->FetchText(), L"x");
    DestroyWindow(other);
}

TEST_F(EditTest, TheTextOutlivesTheWindowDestroyedWhileEditing) {
    auto* edit = window.Get<CEditUI>(L"plain");
    edit->PutText(L"");
    ASSERT_TRUE(UiTest::TypeText(edit, L"42"));
    // The native edit is still open when its parent goes. The controls outlive the window handle
    // because the window object is a member of the fixture, so edit can still be used below.
    ASSERT_TRUE(DestroyWindow(window.Handle()));
    UiTest::PumpPending();
    EXPECT_EQ(edit->NativeEditWindow(), nullptr);
    EXPECT_EQ(edit->FetchText(), L"42");
    edit->PutText(L"7");
    EXPECT_EQ(edit->FetchText(), L"7");
}

TEST(EditCheck, SignedNumberText) {
    struct Case {
        const wchar_t* text;
        bool expected;
    };
    // The accepted form is an optional single minus followed by the digits 0 to 9, with the lone
    // minus allowed as well. Empty text, a plus, spaces and a minus elsewhere are refused.
    const Case kCases[] = {{L"", false},    {L"-", true},     {L"0", true},      {L"-12", true}, {L"907", true},
                           {L"12-", false}, {L"1a", false},   {L"--", false},    {L" 1", false}, {L"+1", false},
                           {L"\x0661", false /* a digit of another script */}};
    CEditUI edit;
    EXPECT_TRUE(edit.IsSignedNumberText(0, L"")) << "the check is off by default";
    // With the check off, any text counts as acceptable.
    EXPECT_TRUE(edit.IsSignedNumberText(2, L"ab"));
    edit.SetUserNumberOnly(true);
    for (const Case& c : kCases) {
        SCOPED_TRACE(Narrow(c.text));
        EXPECT_EQ(edit.IsSignedNumberText(static_cast<int>(wcslen(c.text)), c.text), c.expected);
    }
}

TEST(EditCheck, UserNumberOnlyAttributeMatchesWithRegardToCase) {
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
        bool expected;
    };
    // Name and value are both matched exactly, so one letter in another case leaves the check off,
    // as does "1".
    const Case kCases[] = {{L"usernumberonly", L"true", true},
                           {L"usernumberonly", L"TRUE", false},
                           {L"UserNumberOnly", L"true", false},
                           {L"usernumberonly", L"1", false}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(Narrow(std::wstring(c.name) + L"=" + c.value));
        // A new control for each case keeps a flag set by one case out of the next.
        CEditUI edit;
        edit.PutAttribute(c.name, c.value);
        EXPECT_EQ(edit.IsUserNumberOnly(), c.expected);
    }
}

}  // namespace
