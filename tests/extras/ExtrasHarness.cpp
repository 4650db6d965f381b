/*
 * Prepares simulated mouse devices and a plain host window, so that the panels can be driven
 * without hardware. Simulator calls go through one lookup that fetches an export of a chip's
 * library by name. A test builds FreshDevices first, then loads the chip's global record from its
 * device, and then works on panels that HostWindow creates from the tags in its layout. Panels and
 * loaders share those global records, so a test loads the record again to see what really reached
 * the device.
 */
#include "ExtrasHarness.h"

#include <gtest/gtest.h>

#include "assign/firekey/FireKeyEdit.h"
#include "core/access/DeviceAccess421x.h"
#include "core/data/DeviceSettings.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/ChipOpen.h"
#include "devices/include/VasqornixSim.h"
#include "pages/ledstrip/UartLedEdit_4217.h"

namespace Extras {
namespace {

// The fixture resets these libraries and checks them at the end; a chip left out would carry its
// state from one test into the next.
const wchar_t* const kMouseChips[] = {L"58k", L"58k_Driver", L"4217", L"4219", L"4230"};

// F comes from decltype of the simulator's declared function, so the arguments at each call are
// checked against that signature.
template <class F>
F* Sim(const wchar_t* chip, const char* name) {
    F* function = ShellHarness::SimFunction<F>(chip, name);
    EXPECT_NE(function, nullptr) << "library not loaded";
    return function;
}

// Old blocks are dropped first, so a second load in the same test leaves nothing of the first in
// the record.
void LoadFireBlocks(const DeviceAccess421x& access, int count) {
    access.Record().fireBlocks.clear();
    for (int i = 0; i < count; ++i) access.ReadFireBlock(i);
}

void LoadButtons(const DeviceAccess421x& access, int tables) {
    for (int t = 0; t < tables; ++t) access.ReadButtonTables(t, 16);
}

}  // namespace

int SimCalls(const wchar_t* chip, const char* exportName) {
    return Sim<decltype(Sim_GetCallCount)>(chip, "Sim_GetCallCount")(exportName);
}

std::vector<std::uint8_t> SimImage(const wchar_t* chip) {
    std::vector<std::uint8_t> image(40960);
    const int size = Sim<decltype(Sim_GetImage)>(chip, "Sim_GetImage")(image.data(), static_cast<int>(image.size()));
    // The export's return value is the image's length; zero or less gives an empty vector.
    image.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    return image;
}

void SetSimImage(const wchar_t* chip, const std::vector<std::uint8_t>& image) {
    EXPECT_EQ(Sim<decltype(Sim_SetImage)>(chip, "Sim_SetImage")(image.data(), static_cast<int>(image.size())), 0);
}

void SimSetPresent(const wchar_t* chip, int present) {
    Sim<decltype(Sim_SetPresent)>(chip, "Sim_SetPresent")(present);
    Sim<decltype(Sim_WaitIdle)>(chip, "Sim_WaitIdle")(3000);
}

void SimFailExport(const wchar_t* chip, const char* exportName, int code, int count) {
    Sim<decltype(Sim_FailExport)>(chip, "Sim_FailExport")(exportName, code, count);
}

// The state folder is set before the reset, so the reset already works in the scratch folder. The
// notify handle is set on both sides of the reset, so it holds during the reset and after it.
FreshDevices::FreshDevices() {
    for (const wchar_t* chip : kMouseChips) {
        Sim<decltype(Sim_SetNotifyWindow)>(chip, "Sim_SetNotifyWindow")(reinterpret_cast<HWND>(-1));
        Sim<decltype(Sim_SetStateDir)>(chip, "Sim_SetStateDir")(scratch_.Path().c_str());
        Sim<decltype(Sim_Reset)>(chip, "Sim_Reset")();
        Sim<decltype(Sim_SetNotifyWindow)>(chip, "Sim_SetNotifyWindow")(reinterpret_cast<HWND>(-1));
        Sim<decltype(Sim_SetReenumeration)>(chip, "Sim_SetReenumeration")(0, 0);
    }
}

// Waiting for idle comes first so that the overlap count is final. The folder is released here
// because scratch_ is destroyed after this body has run.
FreshDevices::~FreshDevices() {
    for (const wchar_t* chip : kMouseChips) {
        Sim<decltype(Sim_WaitIdle)>(chip, "Sim_WaitIdle")(3000);
        EXPECT_EQ(Sim<decltype(Sim_GetOverlapCount)>(chip, "Sim_GetOverlapCount")(), 0);
        Sim<decltype(Sim_SetStateDir)>(chip, "Sim_SetStateDir")(nullptr);
    }
}

// The device data must be read first: it sets UartLedVariant_4217, which picks 2 button tables and
// 7 fire blocks when set, 3 and 10 otherwise. A failed assertion leaves this function but not the
// test that called it.
void LoadRecord4217() {
    const Exports4217& dll = DLLFunctionManager::GetInstance()->Chip4217();
    ASSERT_EQ(OpenChipDevice(Chip::Mouse4217), 0);
    dll.ReadDeviceData(&UartLedVariant_4217, &UartLedVariant_4217);
    LoadButtons(DeviceAccess_4217, UartLedVariant_4217 ? 2 : 3);
    LoadFireBlocks(DeviceAccess_4217, UartLedVariant_4217 ? 7 : 10);
    DeviceAccess_4217.ReadCpiTable();
    LedRecords_4217.clear();
    DeviceAccess_4217.ReadLedSettings();
    dll.Devcie_Get_Led_Mode_Data(LedModes_4217.data());
    auto& v = VoiceControl_4217;
    dll.Device_Get_Uart_Led_Voice_Control(&v[0], &v[1], &v[2]);
}

void LoadRecord4219() {
    ASSERT_EQ(OpenChipDevice(Chip::Mouse4219), 0);
    LoadButtons(DeviceAccess_4219, 3);
    LoadFireBlocks(DeviceAccess_4219, 10);
}

void LoadRecord4230() {
    ASSERT_EQ(OpenChipDevice(Chip::Mouse4230), 0);
    LoadButtons(DeviceAccess_4230, 2);
    LoadFireBlocks(DeviceAccess_4230, 7);
}

HostWindow::HostWindow() {
    CreateNativeWindow(nullptr, L"Extras", WS_VISIBLE | WS_POPUP, WS_EX_APPWINDOW, 0, 0, 1274, 565);
    UiTest::PumpPending(50);
}

HostWindow::~HostWindow() {
    if (Handle() && IsWindow(Handle())) DestroyWindow(Handle());
    UiTest::PumpPending(20);
}

void HostWindow::ShowTab(Tab tab) {
    if (auto* tabs = As<CTabLayoutUI>(L"host_tabs", L"TabLayoutUI")) tabs->SelectItem(tab);
    UiTest::PumpPending(50);
}

UiString HostWindow::LayoutFileName() { return TestSupport::SourceDir() + L"tests\\extras\\fixtures\\ExtrasHost.xml"; }

// The tag is compared without regard to case, and null is returned for a tag that is not one of
// these four.
CControlUI* HostWindow::MakeCustomControl(const wchar_t* tag) {
    if (UiEqualsNoCase(tag, L"UartLedSettingPage_4217")) return new UartLedEdit_4217(*this);
    if (UiEqualsNoCase(tag, L"FireMacroSettingPage_4217")) return new FireKeyEdit_4217(*this);
    if (UiEqualsNoCase(tag, L"FireMacroSettingPage_4219")) return new FireKeyEdit_4219(*this);
    if (UiEqualsNoCase(tag, L"FireMacroSettingPage_4230")) return new FireKeyEdit_4230(*this);
    return nullptr;
}

void HostWindow::ReceiveNotification(UiNotification& notification) {
    if (!UiEqualsNoCase(notification.type, L"WRITE_4217DATA")) return;
    const int code = static_cast<int>(notification.lParam);
    commands.push_back(code);
}

void TypeAndLeave(HostWindow& host, const std::wstring& edit, const std::wstring& text) {
    auto* field = host.As<CEditUI>(edit, L"EditUI");
    ASSERT_NE(field, nullptr) << "no edit";
    ASSERT_TRUE(UiTest::TypeText(field, text));
    host.Manager().PutFocus(nullptr);
    UiTest::PumpPending(20);
}

// Call this before the click that opens the picker. The colours are captured by value because the
// callback runs after this function has returned.
void AnswerColourPicker(int red, int green, int blue) {
    UiTest::OnWindowShown(L"ColorPicker", [red, green, blue](HWND picker) {
        for (const auto& [name, value] : {std::pair{L"r_edit", red}, {L"g_edit", green}, {L"b_edit", blue}}) {
            auto* edit = static_cast<CEditUI*>(UiTest::Find(picker, name)->AsInterface(L"EditUI"));
            UiTest::TypeText(edit, std::to_wstring(value));
        }
        UiTest::Click(UiTest::Find(picker, L"okbtn"));
    });
}

}  // namespace Extras
