// The test harness itself: folders resolve and scratch folders are private and cleaned up.
#include <gtest/gtest.h>
#include <windows.h>
#include "support/TestSupport.h"

using namespace TestSupport;

// Each case runs the TestSupport helpers for real and checks what they leave on disk or what
// GetTempPathW then reports.
TEST(Harness, FoldersOfTheBuildExist) {
    EXPECT_TRUE(FileExists(DistDir()));
    EXPECT_TRUE(FileExists(ScreensDir()));
    EXPECT_TRUE(FileExists(SourceDir() + L"CMakeLists.txt"));
}

TEST(Harness, ScratchDirIsFreshAndRemoved) {
    std::wstring kept;
    {
        ScratchDir a, b;
        EXPECT_NE(a.Path(), b.Path());
        // The explicit length keeps all three bytes; from the bare literal the string would end at
        // its leading zero and be empty.
        ASSERT_TRUE(WriteFileBytes(a.Path() + L"x.bin", std::string("\0\1\2", 3)));
        EXPECT_EQ(ReadFileBytes(a.Path() + L"x.bin"), std::string("\0\1\2", 3));
        kept = a.Path();
    }
    // Both destructors have run by here, hence the copied path.
    EXPECT_FALSE(FileExists(kept));
}

TEST(Harness, TempPathRedirects) {
    ScratchDir dir;
    RedirectTempPath(dir.Path());
    wchar_t buf[MAX_PATH];
    GetTempPathW(MAX_PATH, buf);
    EXPECT_EQ(std::wstring(buf), dir.Path());
}
