#include "SimLibrary.h"

namespace {

template <class Fn>
void Bind(HMODULE module, Fn& fn, const char* name) {
    fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

SimLibrary::SimLibrary(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {
    Bind(module_, Reset, "Sim_Reset");
    Bind(module_, SetStateDir, "Sim_SetStateDir");
    Bind(module_, SetPresent, "Sim_SetPresent");
    Bind(module_, PressDpiButton, "Sim_PressDpiButton");
    Bind(module_, SetDpiStage, "Sim_SetDpiStage");
    Bind(module_, SwitchProfile, "Sim_SwitchProfile");
    Bind(module_, SetReenumeration, "Sim_SetReenumeration");
    Bind(module_, GetImage, "Sim_GetImage");
    Bind(module_, SetImage, "Sim_SetImage");
    Bind(module_, GetCallCount, "Sim_GetCallCount");
    Bind(module_, GetOverlapCount, "Sim_GetOverlapCount");
    Bind(module_, GetCallLog, "Sim_GetCallLog");
    Bind(module_, FailNext, "Sim_FailNext");
    Bind(module_, FailExport, "Sim_FailExport");
    Bind(module_, SetLatencyMs, "Sim_SetLatencyMs");
    Bind(module_, SetIds, "Sim_SetIds");
    Bind(module_, SetNotifyWindow, "Sim_SetNotifyWindow");
    Bind(module_, WaitIdle, "Sim_WaitIdle");
}

std::vector<BYTE> SimLibrary::Image() const {
    std::vector<BYTE> image(40960);
    const int size = GetImage(image.data(), static_cast<int>(image.size()));
    image.resize(size > 0 ? size : 0);
    return image;
}

std::string SimLibrary::Log() const {
    std::string log(GetCallLog(nullptr, 0), '\0');
    GetCallLog(log.data(), static_cast<int>(log.size()));
    log.pop_back();
    return log;
}

std::wstring DistLibrary(const std::wstring& chip) {
    return TestSupport::DistDir() + L"Vasqornix_" + chip + L".dll";
}

SimDeviceTest::SimDeviceTest(const wchar_t* chip) : lib_(DistLibrary(chip)), chip_(chip) {}

void SimDeviceTest::SetUp() {
    ASSERT_NE(lib_.Module(), nullptr) << "cannot load the " << std::string(chip_.begin(), chip_.end()) << " library";
    // The library reads the variable at its first call; later tests switch with Sim_SetStateDir.
    SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", scratch_.Path().c_str());
    ASSERT_EQ(lib_.SetStateDir(scratch_.Path().c_str()), 0);
}

void SimDeviceTest::TearDown() {
    if (lib_.Module()) {
        EXPECT_EQ(lib_.WaitIdle(5000), 0) << "events still pending at the end of the test";
    }
}

std::wstring SimDeviceTest::StatePath() const {
    return scratch_.Path() + L"Vasqornix_" + chip_ + L".img";
}
