// The scaling threshold on a real screen: run by wide_screen.sh under an Xvfb screen of a chosen
// width, which says the scale it expects in FWS_EXPECT_SCALE.
#include "ShellHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace ShellHarness;

namespace {

TEST(WideScreen, TheMainWindowScalesOnlyAbove2560Pixels) {
    const char* expected = std::getenv("FWS_EXPECT_SCALE");
    if (!expected) GTEST_SKIP() << "run by wide_screen.sh";
    SimResetAll();
    RunningFrame running;
    ASSERT_TRUE(running.Window());
    EXPECT_EQ(CPaintManagerUI::FetchDpiPercent(), std::atoi(expected))
        << "full-screen width " << GetSystemMetrics(SM_CXFULLSCREEN);
    RECT client{};
    GetClientRect(running.Window(), &client);
    EXPECT_EQ(client.right, MulDiv(1310, std::atoi(expected), 100));
    ASSERT_TRUE(running.WaitIdle());
}

}  // namespace
