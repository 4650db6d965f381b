// The chip pages the window does not open on build their controls when the user first turns to
// them: their loads, device events and notices before that must work without controls, and the
// page shows its device's state once built.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ShellHarness.h"

using namespace ShellHarness;

namespace {

// The pages in "tab_switch" order, each by its device chooser item, chip and page container.
struct PageCase {
    int item;
    const wchar_t* chip;
    const wchar_t* container;
};
constexpr PageCase kKeyboard{0, L"832", L"device_keyboard_page"}, k58K{1, L"58k", L"device_Mouse_58k_page"},
    k58KDriver{2, L"58k_Driver", L"device_Mouse_58K_Driver_page"}, k4217{3, L"4217", L"device_Mouse_4217_page"},
    k4219{4, L"4219", L"device_Mouse_4219_page"}, k4230{5, L"4230", L"device_Mouse_4230_page"};
constexpr PageCase kHidden[] = {kKeyboard, k58K, k58KDriver, k4219, k4230};

// Offsets of the 421x and the 58K device images.
constexpr int k421xKeyMode = 16, k421xLevelCount = 17, k421xCurrentLevel = 18, k421xReportRate = 19;
constexpr int Level421x(int level) { return 32 + 2 * (level - 1); }   // 1-based
constexpr int k58KCpiStep = 17, k58KCurrentStage = 48;
constexpr int Level58K(int level) { return 32 + 2 * level; }          // 0-based

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

std::string CallLog(const wchar_t* chip) {
    auto* log = SimFunction<int __stdcall(char*, int)>(chip, "Sim_GetCallLog");
    if (!log) return {};
    std::string text(static_cast<size_t>(log(nullptr, 0)) + 1, '\0');
    log(text.data(), static_cast<int>(text.size()));
    text.resize(text.find('\0'));
    return text;
}

class LazyPages : public ::testing::Test {
protected:
    void SetUp() override { SimResetAll(); }

    void Start() {
        frame_ = std::make_unique<RunningFrame>();
        ASSERT_TRUE(frame_->Window());
        ASSERT_TRUE(frame_->WaitIdle());
    }
    CControlUI* Find(const std::wstring& name) const { return UiTest::Find(frame_->Window(), name); }
    template <class T>
    T* FindAs(const std::wstring& name, const wchar_t* kind) const {
        return UiTest::FindAs<T>(frame_->Window(), name, kind);
    }
    bool Selected(const std::wstring& option) const {
        auto* found = FindAs<COptionUI>(option, L"OptionUI");
        return found && found->FetchSelected();
    }
    // The user picks the page in the device chooser; true once it shows, enabled and idle.
    bool Show(const PageCase& page) {
        auto* devices = FindAs<CComboUI>(L"device_combo", L"ComboUI");
        if (!devices || !UiTest::ClickComboItem(devices, page.item)) return false;
        return PumpUntil([&] {
            CControlUI* container = Find(page.container);
            return container && container->FetchShown() && container->FetchEnabled() && !frame_->Frame().IsBusy();
        });
    }
    bool Connected(const PageCase& page, int connected) {
        return PumpUntil([&] {
            return frame_->Frame().Page(page.item + 1)->Connected == connected && !frame_->Frame().IsBusy();
        });
    }

    std::unique_ptr<RunningFrame> frame_;
};

TEST_F(LazyPages, OnlyTheOpenPageIsBuiltAtStartAndEachOtherShowsItsDeviceOnceShown) {
    SimPatchImage(L"4230", 2048, {{k421xKeyMode, 1}, {k421xLevelCount, 4}, {k421xCurrentLevel, 3}, {Level421x(1), 9},
                                  {Level421x(1) + 1, 0}, {k421xReportRate, 1}});
    SimPatchImage(L"58k", 2048, {{k58KCpiStep, 4}, {Level58K(0), 6}, {Level58K(0) + 1, 0}, {k58KCurrentStage, 2}});
    ASSERT_EQ(0, SimCall(L"832", "Sim_SwitchProfile", 1));
    Start();
    EXPECT_TRUE(Find(k4217.container));
    EXPECT_TRUE(Find(L"result_DPI1_slider_4217"));
    for (const PageCase& page : kHidden) {
        EXPECT_FALSE(Find(page.container)) << Narrow(page.chip) << " built at start";
        // Its load ran without the controls.
        EXPECT_EQ(1, frame_->Frame().Page(page.item + 1)->Connected) << Narrow(page.chip);
    }

    const std::vector<BYTE> image4230 = SimImage(L"4230", 2048);
    ASSERT_TRUE(Show(k4230));
    auto* slider = FindAs<CSliderUI>(L"result_DPI1_slider_4230", L"SliderUI");
    ASSERT_TRUE(slider);
    EXPECT_EQ(image4230[Level421x(1)], slider->FetchValue());
    EXPECT_TRUE(Selected(L"result_DPI" + std::to_wstring(image4230[k421xCurrentLevel]) + L"_check_4230"));
    EXPECT_TRUE(Selected(L"result_report_rate" + std::to_wstring(image4230[k421xReportRate] + 1) + L"_4230"));
    auto* count = FindAs<CComboUI>(L"result_DPI_count_setting_4230", L"ComboUI");
    ASSERT_TRUE(count);
    EXPECT_EQ(image4230[k421xLevelCount] - 1, count->PickedIndex());

    const std::vector<BYTE> image58K = SimImage(L"58k", 2048);
    ASSERT_TRUE(Show(k58K));
    auto* slider58K = FindAs<CSliderUI>(L"result_DPI1_slider_58K", L"SliderUI");
    ASSERT_TRUE(slider58K);
    EXPECT_EQ(image58K[Level58K(0)], slider58K->FetchValue());
    EXPECT_TRUE(Selected(L"result_DPI" + std::to_wstring(image58K[k58KCurrentStage] + 1) + L"_check_58K"));
    CControlUI* unused = Find(L"result_DPI" + std::to_wstring(image58K[k58KCpiStep] + 1) + L"_slider_58K");
    ASSERT_TRUE(unused);
    EXPECT_FALSE(unused->FetchEnabled()) << "a level past the device's count";

    ASSERT_TRUE(Show(kKeyboard));
    EXPECT_TRUE(Selected(L"profile1"));
    // The other pages stay as they were: shown once, built once.
    EXPECT_FALSE(Find(k4219.container));
    EXPECT_FALSE(Find(k58KDriver.container));
}

TEST_F(LazyPages, APageLoadsWithTheSameDeviceCallsBeforeAndAfterItIsBuilt) {
    Start();
    std::map<std::wstring, std::string> unbuilt;
    for (const PageCase& page : kHidden) unbuilt[page.chip] = CallLog(page.chip);
    for (const PageCase& page : kHidden) {
        SCOPED_TRACE(Narrow(page.chip));
        ASSERT_FALSE(unbuilt[page.chip].empty());
        ASSERT_TRUE(Show(page));
        // Unplugged and back: the arrival's load runs over the page with its controls.
        SimSetPresent(page.chip, 0);
        ASSERT_TRUE(Connected(page, 0));
        const size_t before = CallLog(page.chip).size();
        SimSetPresent(page.chip, 1);
        ASSERT_TRUE(Connected(page, 1));
        ASSERT_TRUE(PumpUntil([&] {
            CControlUI* container = Find(page.container);
            return container && container->FetchEnabled();
        }));
        // Every call of the start's load, with the same arguments, in the same order.
        EXPECT_EQ(unbuilt[page.chip], CallLog(page.chip).substr(before));
    }
    // The loads before the pages were built read the first profile's buttons, one call each, of every
    // button the built page shows.
    const struct {
        PageCase page;
        std::string firstProfileRead;
        const wchar_t* button;
    } readers[] = {{k58K, "Device_Get_Pro_File_Data_58K(0,", L"profile_key_58K_"},
                   {k58KDriver, "Device_Get_Pro_File_Data_58K_Driver(0,", L"profile_key_58K_Driver_"},
                   {k4219, "Devcie_Get_Macro_Key_4219(1,", L"profile_key_4219_"},
                   {k4230, "Devcie_Get_Macro_Key_4230(1,", L"profile_key_4230_"}};
    for (const auto& reader : readers) {
        int shown = 0;
        while (Find(reader.button + std::to_wstring(shown + 1))) ++shown;
        int read = 0;
        for (size_t at = 0; (at = unbuilt[reader.page.chip].find("\n" + reader.firstProfileRead, at)) != std::string::npos; ++at)
            ++read;
        EXPECT_GT(shown, 0) << Narrow(reader.page.chip);
        EXPECT_EQ(shown, read) << Narrow(reader.page.chip);
    }
}

TEST_F(LazyPages, EventsAndNoticesBeforeAPagesFirstShowAreShownByIt) {
    Start();
    // The label shows text id "*119" on every mouse page.
    auto text = [this](const wchar_t* name) {
        CControlUI* label = Find(name);
        return label ? label->ResolvedText() : UiString(L"(no control)");
    };
    const UiString englishProfile = text(L"profile1_4217");
    // The 4230 mouse changes its stage and profile by itself while its page has no controls.
    ASSERT_EQ(0, SimCall(L"4230", "Sim_SetDpiStage", 2));
    ASSERT_EQ(0, SimCall(L"4230", "Sim_SwitchProfile", 1));
    ASSERT_EQ(0, SimCall(L"4230", "Sim_WaitIdle", 5000));
    UiTest::PumpPending(300);   // the events' closures and the stage refresh timer
    // The 58K goes and comes back ("Update_Profile" each time), the language changes.
    SimSetPresent(L"58k", 0);
    ASSERT_TRUE(Connected(k58K, 0));
    SimSetPresent(L"58k", 1);
    ASSERT_TRUE(Connected(k58K, 1));
    ASSERT_TRUE(UiTest::Click(Find(L"language_2")));
    UiTest::PumpPending(100);
    const UiString frenchProfile = text(L"profile1_4217");
    ASSERT_NE(englishProfile, frenchProfile);
    EXPECT_FALSE(Find(k4230.container));
    EXPECT_FALSE(Find(k58K.container));

    const std::vector<BYTE> image = SimImage(L"4230", 2048);
    ASSERT_EQ(2, image[k421xCurrentLevel]);
    ASSERT_EQ(1, image[k421xKeyMode]);
    ASSERT_TRUE(Show(k4230));
    EXPECT_TRUE(Selected(L"result_DPI2_check_4230"));
    EXPECT_FALSE(Selected(L"result_DPI1_check_4230"));
    auto* profile = FindAs<CButtonUI>(L"profile2_4230", L"ButtonUI");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->FetchPushedImage(), profile->FetchNormalImage()) << "the device's profile is shown selected";
    EXPECT_EQ(frenchProfile, text(L"profile1_4230"));

    ASSERT_TRUE(Show(k58K)) << "the 58K page is back and enabled";
    EXPECT_EQ(frenchProfile, text(L"profile1_58K"));
}

}  // namespace
