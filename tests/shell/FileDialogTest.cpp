// The save and open dialogs, answered by a watcher thread as a user would: type a name, press OK,
// or cancel.
#include "core/system/FileDialogs.h"

#include "ShellHarness.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

TEST(FileDialogs, SaveReturnsTheTypedPathWithTheDefaultExtension) {
    TestSupport::ScratchDir dir(L"save");
    std::wstring chosen;
    std::wstring title;
    {
        // The answer must exist before the dialog opens, since SaveFileDialog blocks this thread
        // until it closes. The title is read while the answer is still alive.
        ShellHarness::FileDialogAnswer answer(dir.Path() + L"profile");
        chosen = SaveFileDialog(nullptr, nullptr, nullptr);
        title = answer.Title();
    }
    EXPECT_EQ(title, L"Please Seleted File");
    // No filter or extension was passed in, so the ".bin" added to the typed "profile" comes from
    // SaveFileDialog itself.
    EXPECT_EQ(chosen, dir.Path() + L"profile.bin");
}

TEST(FileDialogs, OpenReturnsAnExistingFileAndCancelReturnsNothing) {
    TestSupport::ScratchDir dir(L"open");
    const std::wstring file = dir.Path() + L"macros.hex";
    ASSERT_TRUE(TestSupport::WriteFileBytes(file, "x"));
    // The filter is a label and a pattern, each ended by a null. The literal's own terminator adds
    // the second null that closes the list.
    const wchar_t hexFilter[] = L"Hex File\0*.hex\0";
    {
        ShellHarness::FileDialogAnswer answer(file);
        EXPECT_EQ(OpenFileDialog(hexFilter, nullptr, dir.Path().c_str()), file);
    }
    {
        ShellHarness::FileDialogAnswer answer(L"");
        EXPECT_EQ(OpenFileDialog(hexFilter, nullptr, nullptr), L"");
    }
    {
        ShellHarness::FileDialogAnswer answer(L"");
        EXPECT_EQ(SaveFileDialog(nullptr, nullptr, nullptr), L"");
    }
}

}  // namespace
