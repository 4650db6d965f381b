// Language items, the language combo and language files that are missing, unsafe or broken.
#include "ShellHarness.h"
#include "SkinBuilder.h"

#include "core/keys/KeyCodes.h"
#include "core/shell/LanguageState.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ShellHarness;

namespace {

TEST(Languages, ItemClickSwitchesTitleTextsFontsAndTellsThePages) {
    SimResetAll();
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    HWND window = running.Window();
    // Kept to show that the title changes with the language and comes back exactly when English is
    // chosen again.
    const std::wstring englishTitle = TitleOf(window);

    ASSERT_TRUE(UiTest::Click(UiTest::Find(window, L"language_2")));
    UiTest::PumpPending(200);
    EXPECT_EQ(CurrentLanguageName, L"Fran\u00e7ais");
    EXPECT_EQ(CachedText017, L"Maj");
    EXPECT_EQ(CurrentKeyLayout(), KeyLayout::Azerty) << "the key tables follow the chosen language";
    EXPECT_NE(TitleOf(window), englishTitle);
    EXPECT_EQ(TitleOf(window), UiResourceStore::LanguageTextById(L"*088"));
    EXPECT_EQ(running.Log().Count(L"Change_Language_Profile"), 1);
    // The clicked item's font also decides the window's default face, so the two are compared by
    // face name.
    const UiFontEntry itemFont = running.Frame().Manager().FontById(UiTest::Find(window, L"language_2")->FetchFont());
    EXPECT_EQ(running.Frame().Manager().DefaultFont().face, itemFont.face);
    EXPECT_TRUE(UiTest::SaveScreenshot(window, TestSupport::ScreensDir() + L"main_fr.png"));

    // The combo loads the file and takes the item's text as the name; title and caches stay.
    auto* combo = static_cast<CComboUI*>(UiTest::Find(window, L"language_combo"));
    ASSERT_TRUE(UiTest::ClickComboItem(combo, 0));
    UiTest::PumpPending(100);
    EXPECT_EQ(CurrentLanguageName, L"English");
    EXPECT_EQ(CurrentKeyLayout(), KeyLayout::Base);
    // The loaded table and the cached texts part here: the lookup already gives the English word,
    // while the cache still holds the French one from the item click.
    EXPECT_EQ(UiResourceStore::LanguageTextById(L"*017"), L"Shift");
    EXPECT_EQ(CachedText017, L"Maj");
    EXPECT_NE(TitleOf(window), englishTitle);
    // The count is still 1 from the item click, so the combo's choice was not announced to the
    // pages.
    EXPECT_EQ(running.Log().Count(L"Change_Language_Profile"), 1);

    // A choice notice while nothing is picked chooses nothing.
    combo->PickItemSilently(-1);
    // A marker that no language item uses, so any assignment by the notice would show.
    CurrentLanguageName = L"unchanged";
    running.Frame().Manager().RaiseNotify(combo, L"itemselect");
    EXPECT_EQ(CurrentLanguageName, L"unchanged");

    ASSERT_TRUE(UiTest::Click(UiTest::Find(window, L"language_1")));
    EXPECT_EQ(TitleOf(window), englishTitle);
    EXPECT_EQ(CachedText017, L"Shift");
}

TEST(Languages, AWorkerSeesTheLayoutChosenOnTheUserInterfaceThread) {
    SimResetAll();
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    ASSERT_TRUE(running.WaitIdle());
    HWND window = running.Window();
    // French is chosen before the worker starts, so every layout it reads should be Azerty and any
    // other value counts as an error.
    ASSERT_TRUE(UiTest::Click(UiTest::Find(window, L"language_2")));
    ASSERT_EQ(CurrentKeyLayout(), KeyLayout::Azerty);
    auto* combo = static_cast<CComboUI*>(UiTest::Find(window, L"language_combo"));
    // The loop below picks index 1, which needs at least two items.
    ASSERT_TRUE(combo && combo->ItemCount() > 1);

    // A reader where the keyboard decode runs, while the user picks French again and again: each
    // pick reloads the language table and assigns the name on this thread.
    std::atomic<bool> stop{false};
    // The worker writes these while this thread runs, so they are atomic like the stop flag.
    std::atomic<int> reads{0}, otherLayouts{0};
    std::thread worker([&] {
        while (!stop) {
            if (CurrentKeyLayout() != KeyLayout::Azerty) ++otherLayouts;
            ++reads;
        }
    });
    for (int i = 0; i < 200; ++i) {
        // The silent pick only sets the index. The notice raised next is what makes the frame act
        // on the choice, even though the same item is picked each time.
        combo->PickItemSilently(1);
        running.Frame().Manager().RaiseNotify(combo, L"itemselect");
    }
    stop = true;
    // The worker uses this function's locals by reference, so it must have ended before they go
    // away. Joining first also makes the counts below final.
    worker.join();
    // Without at least one read, a zero count of other layouts would prove nothing.
    EXPECT_GT(reads, 0);
    EXPECT_EQ(otherLayouts, 0) << "the layout never left the one the user chose";
    EXPECT_EQ(CurrentKeyLayout(), KeyLayout::Azerty);
    ASSERT_TRUE(UiTest::Click(UiTest::Find(window, L"language_1")));
    EXPECT_EQ(CurrentKeyLayout(), KeyLayout::Base);
}

// Two items, the second named in upper case and naming a file without "*015".
const char kTwoItemLayout[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Window size="640,400">
  <Font id="1" name="Tahoma" size="13"/><Font id="2" name="Courier New" size="13"/><Font id="3" name="Tahoma" size="15"/>
  <VerticalLayout>
    <HorizontalLayout name="language_option" height="30">
      <Button name="language_1" text="*900" userdata="One.xml" font="1" width="90"/>
      <Button name="LANGUAGE_2" text="Two" userdata="Two.xml" font="2" width="90"/>
      <Button name="language_3" text="Three" userdata="..\..\Two.xml" font="2" width="90"/>
    </HorizontalLayout>
    <Label name="label" text="*015" font="3"/>
  </VerticalLayout>
</Window>)";

TEST(Languages, UpperCaseItemsCountAndMissingIdsKeepTheirEarlierText) {
    // The language table outlives a window, so texts left by an earlier test could otherwise
    // answer for ids that these files lack.
    UiResourceStore::ClearLanguageTable();
    SkinBuilder skin;
    skin.Layout(L"main_frame.xml", kTwoItemLayout)
        .Language(L"One.xml", LanguageFile({{"*088", "One title"}, {"*015", "Kontrol"}, {"*900", "Uno"}}))
        .Language(L"Two.xml", LanguageFile({{"*088", "Two title"}}));
    RunningFrame running(skin.Path());
    ASSERT_TRUE(running.Window());
    HWND window = running.Window();
    EXPECT_EQ(TitleOf(window), L"One title");
    // The item's text "*900" is found in One.xml as "Uno". The second item's text "Two" is no id
    // in the table, so it is used as it stands.
    EXPECT_EQ(CurrentLanguageName, L"Uno") << "the item's text is looked up as an id";
    EXPECT_EQ(CachedText015, L"Kontrol");
    // Fonts 1 and 2 belong to language items and are recorded in the map. Font 3 is used only by
    // the label, which is why the click below changes its face from Tahoma to Courier New but
    // leaves font 1 alone.
    EXPECT_EQ(LanguageFontMap.count(1), 1u);
    EXPECT_EQ(LanguageFontMap.count(2), 1u);

    ASSERT_TRUE(UiTest::Click(UiTest::Find(window, L"LANGUAGE_2")));
    EXPECT_EQ(TitleOf(window), L"Two title");
    EXPECT_EQ(CurrentLanguageName, L"Two");
    EXPECT_EQ(CachedText015, L"Kontrol") << "Two.xml lacks *015";
    EXPECT_EQ(running.Frame().Manager().FontById(3).face, L"Courier New") << "other fonts take the face";
    EXPECT_EQ(running.Frame().Manager().FontById(1).face, L"Tahoma") << "language fonts keep theirs";

    // A file name leaving "Languages\" counts as missing: the table stays as it was.
    ASSERT_TRUE(UiTest::Click(UiTest::Find(window, L"language_3")));
    EXPECT_EQ(TitleOf(window), L"Two title");
    // A full path and a subfolder are both refused with false, while a bare file name is accepted.
    EXPECT_FALSE(LoadLanguageFile(L"C:\\windows\\win.ini"));
    EXPECT_FALSE(LoadLanguageFile(L"sub/Two.xml"));
    EXPECT_TRUE(LoadLanguageFile(L"Two.xml"));
}

TEST(Languages, BrokenLanguageFilesLeaveTheTableAsItWas) {
    // The ids run from *1000 to *120999, which makes about 5.8 million bytes. The title's entry
    // comes last, so "Huge title" appears only if the file was read to its end.
    std::string huge = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Language>\n";
    for (int i = 0; i < 120000; ++i) huge += "<Text id=\"*" + std::to_string(1000 + i) + "\" value=\"a long enough value\"/>\n";
    huge += "<Text id=\"*088\" value=\"Huge title\"/></Language>\n";
    struct Case { const char* what; std::string bytes; const wchar_t* title; };
    // The first three cases expect "*088" because a failed load leaves the cleared table empty,
    // and an unknown id is shown as itself. The "not xml" bytes begin with a zero, so their length
    // is given explicitly; otherwise the string would end at once.
    const Case cases[] = {
        {"missing", "", L"*088"},
        {"truncated", "<?xml version=\"1.0\"?>\n<Language><Text id=\"*088\" val", L"*088"},
        {"not xml", std::string("\x00\xff\xfe garbage", 12), L"*088"},
        {"huge", huge, L"Huge title"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that no title from another test or case can stand in for a
        // failed load.
        UiResourceStore::ClearLanguageTable();
        SkinBuilder skin;
        skin.Layout(L"main_frame.xml", R"(<?xml version="1.0" encoding="utf-8"?><Window size="400,300"><VerticalLayout>
          <HorizontalLayout name="language_option"><Button name="language_1" text="Lang" userdata="Lang.xml"/></HorizontalLayout>
          </VerticalLayout></Window>)");
        // A case without bytes writes no file, so the layout's item names one that does not exist.
        if (!c.bytes.empty()) skin.Language(L"Lang.xml", c.bytes);
        RunningFrame running(skin.Path());
        ASSERT_TRUE(running.Window());
        EXPECT_EQ(TitleOf(running.Window()), c.title);
        EXPECT_EQ(CachedText016, L"*016") << "an id the table lacks shows itself";
        EXPECT_TRUE(running.Close());
    }
}

}  // namespace
