// The keyboard's load as the keyboard page does it, in parts, against the same calls straight into
// the simulated library: reading both profile blocks and LED records through the manager, decoding
// both blocks into the page's key tables (104 keys a profile, from its layout), and decoding plus
// showing both profiles on the page's key buttons. The decoding sides take two reads of the
// keyboard in turn, so that a decode changes names and not only finds them kept. Prints ratios;
// never fails.
#include <cstdio>
#include <functional>
#include <vector>

#include <windows.h>

#include "bench/BenchSupport.h"
#include "core/access/DeviceAccess832.h"
#include "core/data/DeviceSettings.h"
#include "core/data/KeyboardDefaults.h"
#include "core/data/MacroDataStore.h"
#include "core/device/DLLFunctionManager.h"
#include "devices/include/VasqornixSim.h"
#include "pages/keyboard/KeyButtonImages.h"

namespace {

// The page's layout in a window of its own, for the key buttons the display sets.
class LayoutHost final : public WindowImplBase {
protected:
    const wchar_t* ClassNameToRegister() const override { return L"BenchKeyboardPage"; }
    UiString LayoutFileName() override { return L"XML\\KeyboardPage.xml"; }
};

template <class Fn>
Fn Export(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// Median microseconds of each side, the sides taking turns to go first.
std::vector<double> Measure(const std::vector<std::function<void()>>& sides) {
    constexpr int kRounds = 21, kRuns = 20;
    std::vector<std::vector<double>> times(sides.size());
    for (int round = -1; round < kRounds; ++round) {   // round -1 warms every side up
        for (std::size_t i = 0; i < sides.size(); ++i) {
            const std::size_t side = (i + static_cast<std::size_t>(round + 1)) % sides.size();
            const double start = BenchSeconds();
            for (int n = 0; n < kRuns; ++n) sides[side]();
            if (round >= 0) times[side].push_back((BenchSeconds() - start) / kRuns * 1e6);
        }
    }
    std::vector<double> medians;
    for (const auto& t : times) medians.push_back(BenchMedian(t));
    return medians;
}

}  // namespace

int main() {
    const BenchStateFolder stateFolder(L"keyboard");
    CPaintManagerUI::PutInstance(GetModuleHandleW(nullptr));
    CPaintManagerUI::PutResourcePath(CPaintManagerUI::InstancePath() + L"res\\Skin\\");
    const DLLFunctionManager& dll = *DLLFunctionManager::GetInstance();
    const HMODULE module = dll.Library(0).Module();
    if (!module) {
        std::printf("keyboard: library missing, not measured\n");
        return 0;
    }
    Export<decltype(&Sim_SetNotifyWindow)>(module, "Sim_SetNotifyWindow")(reinterpret_cast<HWND>(-1));

    LayoutHost host;
    if (!host.CreateNativeWindow(nullptr, L"bench", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1280, 620)) return 0;
    CControlUI* container = host.Manager().LookupControlByName(L"key_button_container");
    auto* keys = container ? static_cast<CContainerUI*>(container->AsInterface(L"ContainerUI")) : nullptr;
    if (!keys) return 0;
    KeyButtonImages images;
    images.Take(*keys);
    const int keyCount = images.Count();
    MacroDataStore& store = MacroDataStore::GetInstance();
    store.LoadKeyboardDefaults(keyCount);
    store.LoadKeyboardDefaults2(keyCount);
    store.LoadKeyboardFnDefaults();

    if (KeyMap1.size() != static_cast<std::size_t>(keyCount) || KeyMap2.size() != KeyMap1.size() || keyCount == 0) {
        std::printf("keyboard: no key tables (%d key buttons, \"%ls\" missing?), not measured\n", keyCount,
                    kKeyboardDefaultsFile);
        return 0;
    }

    const auto getProfile = Export<int(__stdcall*)(int, BYTE*)>(module, "Device_GetProFileData");
    const auto writeProfile = Export<int(__stdcall*)(int, const BYTE*)>(module, "Device_WriteProFileData");
    const auto getLed = Export<int(__stdcall*)(int, BYTE*, BYTE*, BYTE*, BYTE*)>(module, "Device_GetLedData");
    std::array<KeyboardProfileBlock, 2> blocks{};
    BYTE led[4] = {};
    const Exports832& exports = dll.Keyboard832();
    auto rawCalls = [&] {
        for (int p = 0; p < 2; ++p) getProfile(p, blocks[static_cast<std::size_t>(p)].data());
        for (int p = 0; p < 2; ++p) getLed(p, &led[0], &led[1], &led[2], &led[3]);
    };
    auto readThroughManager = [&] {
        for (int p = 0; p < 2; ++p) exports.Device_GetProFileData(p, blocks[static_cast<std::size_t>(p)].data());
        for (int p = 0; p < 2; ++p) DeviceAccess_832.ReadLedData(p);
    };
    // A keyboard set up by its user: profile 1 has ten keys of its own, a multimedia key and a
    // combination, so showing one profile after the other changes buttons. The second read has ten
    // more keys of profile 0 changed.
    rawCalls();
    for (std::size_t k = 0; k < 10; ++k) blocks[1][k * 7] = static_cast<BYTE>(0x04 + k);
    blocks[1][80] = 0xA4;  // a multimedia key
    blocks[1][81] = 0xE0;  // combination slot 0: a modifier and a key
    blocks[1][kBlockComboOffset] = 0x81;
    blocks[1][kBlockComboOffset + 1] = 0x06;
    writeProfile(1, blocks[1].data());
    std::array<std::array<KeyboardProfileBlock, 2>, 2> reads{};
    rawCalls();
    reads[0] = blocks;
    for (std::size_t k = 0; k < 10; ++k) blocks[0][k * 7 + 3] = static_cast<BYTE>(0x1E + k);
    writeProfile(0, blocks[0].data());
    rawCalls();
    reads[1] = blocks;
    std::size_t turn = 0;
    auto decode = [&] {
        const auto& read = reads[turn++ % reads.size()];
        for (int p = 0; p < 2; ++p) DeviceAccess_832.DecodeKeyboardProfile(p, read[static_cast<std::size_t>(p)]);
    };
    auto decodeAndShow = [&] {
        decode();
        images.Show(KeyMap1);
        images.Show(KeyMap2);
    };
    auto readAll = [&] {
        DeviceMacroList_832.clear();
        DeviceAccess_832.ReadKeyboardProfile(0), DeviceAccess_832.ReadKeyboardProfile(1);
        DeviceAccess_832.ReadLedData(0), DeviceAccess_832.ReadLedData(1);
    };
    const std::vector<double> us = Measure({rawCalls, readThroughManager, decode, decodeAndShow, readAll});
    std::printf("keyboard: both profiles (%d keys each) and LED records, median of each part\n", keyCount);
    std::printf("  raw calls straight into the library     %8.2f us\n", us[0]);
    std::printf("  read through the manager, no decode     %8.2f us  %.2fx the raw calls\n", us[1], us[1] / us[0]);
    std::printf("  decode of both blocks, two reads in turn %7.2f us  %.2fx the raw calls\n", us[2], us[2] / us[0]);
    std::printf("  decode and display of both profiles     %8.2f us  %.2fx the raw calls\n", us[3], us[3] / us[0]);
    std::printf("  read all (read and decode of one read)  %8.2f us  %.2fx the raw calls\n", us[4], us[4] / us[0]);
    DestroyWindow(host.Handle());
    return 0;
}
