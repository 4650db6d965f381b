// Unplug and replug, re-enumeration after reset-type writes, the WM_DEVICECHANGE notifications
// and the reset callback, and devices named absent by the environment.
#include <gtest/gtest.h>

#include <windows.h>

#include <dbt.h>

#include <atomic>
#include <string>
#include <vector>

#include "SimLibrary.h"

namespace {

// A top-level window of this process that records the device notifications it is sent.
class NotificationWindow {
public:
    NotificationWindow() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"DeviceSimNotificationWindow";
        RegisterClassW(&wc);
        hwnd_ = CreateWindowExW(0, wc.lpszClassName, L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                wc.hInstance, nullptr);
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~NotificationWindow() { DestroyWindow(hwnd_); }
    HWND Handle() const { return hwnd_; }
    // "-" for a removal, "+" for an arrival, with the interface name.
    std::vector<std::wstring> events;

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        auto* self = reinterpret_cast<NotificationWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        if (msg == WM_DEVICECHANGE && self) {
            const auto* b = reinterpret_cast<const DEV_BROADCAST_DEVICEINTERFACE_W*>(lp);
            if (b && b->dbcc_devicetype == DBT_DEVTYP_DEVICEINTERFACE)
                self->events.push_back((wp == DBT_DEVICEARRIVAL ? L"+" : L"-") + std::wstring(b->dbcc_name));
            return TRUE;
        }
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    HWND hwnd_;
};

const std::wstring kName4217 = L"\\\\?\\HID#VID_2E7A&PID_3E28&SIM_4217#1#{4d1e55b2-f16f-11cf-88cb-001111000030}";

struct ResetLog {
    std::atomic<int> calls{0};
    std::atomic<int> status{-99};
    std::atomic<DWORD> thread{0};
    std::atomic<int> rateSeen{-1};
    const SimLibrary* lib = nullptr;
};

void __stdcall OnReset(int* status, void* context) {
    auto* log = static_cast<ResetLog*>(context);
    log->status = *status;
    log->thread = GetCurrentThreadId();
    // The program runs a page load here: calling back into the library must work.
    int rate = -1;
    if (log->lib->Call("Devcie_Get_Report_Rate_4217", &rate) == 0) log->rateSeen = rate;
    ++log->calls;
}

TEST_F(Sim4217, UnpluggedDeviceFailsEveryCallAndTouchesNothing) {
    NotificationWindow window;   // reached through the default: every top-level window
    ASSERT_EQ(lib_.SetPresent(0), 0);
    const std::vector<BYTE> before = lib_.Image();
    int out = 777;
    EXPECT_EQ(lib_.Call("InitMCUDevice_4217", 0x2E7A, 0x3E28, 0), -1);
    EXPECT_EQ(lib_.Call("Device_Get_Number_CPI_4217", &out), -1);
    EXPECT_EQ(out, 777);
    EXPECT_EQ(lib_.Call("Device_Set_Number_CPI_4217", 7), -1);
    EXPECT_EQ(lib_.Call("Device_SetCallBack_4217", static_cast<VqDeviceEventProc>(nullptr), static_cast<void*>(nullptr)), 0)
        << "registration works while absent";
    EXPECT_EQ(lib_.Call("Device_SetResetCallBack_4217", static_cast<VqResetProc>(nullptr), static_cast<void*>(nullptr)), 0);
    EXPECT_EQ(lib_.Image(), before);
    ASSERT_EQ(lib_.SetPresent(1), 0);
    EXPECT_EQ(lib_.Call("Device_Set_Number_CPI_4217", 7), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(window.events, (std::vector<std::wstring>{L"-" + kName4217, L"+" + kName4217}));
}

TEST_F(Sim4217, ReportRateWriteReenumeratesThenRaisesTheResetEvent) {
    NotificationWindow window;
    ASSERT_EQ(lib_.SetNotifyWindow(window.Handle()), 0);
    ASSERT_EQ(lib_.SetReenumeration(300, 0), 0);
    ResetLog log;
    log.lib = &lib_;
    EXPECT_EQ(lib_.Call("Devcie_Set_Report_Rate_4217", 2), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_4217", 0x2E7A, 0x3E28, 0), -1) << "gone before the write returns";
    // The program registers only after the command has returned.
    EXPECT_EQ(lib_.Call("Device_SetResetCallBack_4217", &OnReset, static_cast<void*>(&log)), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.calls, 1);
    EXPECT_EQ(log.status, 0);
    EXPECT_EQ(log.rateSeen, 2);
    EXPECT_NE(log.thread, GetCurrentThreadId());
    EXPECT_EQ(window.events, (std::vector<std::wstring>{L"-" + kName4217, L"+" + kName4217}));
    EXPECT_EQ(lib_.Call("InitMCUDevice_4217", 0x2E7A, 0x3E28, 0), 0);

    // Without absence: no notification, the reset event still comes, with the set status.
    window.events.clear();
    ASSERT_EQ(lib_.SetReenumeration(0, 5), 0);
    const std::vector<BYTE> image = lib_.Image();
    EXPECT_EQ(lib_.Call("EEPROM_Write_Configuration_4217", image.data(), 0), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.calls, 2);
    EXPECT_EQ(log.status, 5);
    EXPECT_TRUE(window.events.empty());
    EXPECT_EQ(lib_.Call("EEPROM_Write_Configuration_4217", image.data(), 2), -1) << "unknown mode";
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.calls, 2) << "a refused write does not re-enumerate";
}

TEST_F(Sim4217, ResetEventWaitsForALateRegistration) {
    ASSERT_EQ(lib_.SetNotifyWindow(reinterpret_cast<HWND>(-1)), 0);
    ASSERT_EQ(lib_.SetReenumeration(20, 0), 0);
    ResetLog log;
    log.lib = &lib_;
    EXPECT_EQ(lib_.Call("Devcie_Set_Report_Rate_4217", 3), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.calls, 0);
    EXPECT_EQ(lib_.Call("Device_SetResetCallBack_4217", &OnReset, static_cast<void*>(&log)), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.calls, 1);
    EXPECT_NE(log.thread, GetCurrentThreadId());
    EXPECT_EQ(lib_.Call("Device_SetResetCallBack_4217", &OnReset, static_cast<void*>(&log)), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(log.calls, 1) << "delivered once";
}

TEST_F(Sim4217, NegativeAbsenceNeverComesBackUntilPluggedIn) {
    ASSERT_EQ(lib_.SetNotifyWindow(reinterpret_cast<HWND>(-1)), 0);
    ASSERT_EQ(lib_.SetReenumeration(-1, 0), 0);
    EXPECT_EQ(lib_.Call("Devcie_Set_Report_Rate_4217", 1), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_4217", 0x2E7A, 0x3E28, 0), -1);
    ASSERT_EQ(lib_.SetPresent(1), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_4217", 0x2E7A, 0x3E28, 0), 0);
}

TEST_F(Sim58k, ImageWriteReenumeratesAndPlugInEndsTheAbsenceEarly) {
    ASSERT_EQ(lib_.SetNotifyWindow(reinterpret_cast<HWND>(-1)), 0);
    ASSERT_EQ(lib_.SetReenumeration(60000, 0), 0);
    std::vector<BYTE> image = lib_.Image();
    image[17] = 3;
    EXPECT_EQ(lib_.Call("Device_Set_Device_Data_58K", static_cast<const BYTE*>(image.data()), 2048, 1), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_58K", 0x2E7A, 0x3E10), -1);
    const ULONGLONG start = GetTickCount64();
    ASSERT_EQ(lib_.SetPresent(1), 0);
    ASSERT_EQ(lib_.WaitIdle(5000), 0);
    EXPECT_LT(GetTickCount64() - start, 5000u);
    int step = 0;
    EXPECT_EQ(lib_.Call("Device_Get_CPI_Step_58K", &step), 0);
    EXPECT_EQ(step, 3);
    EXPECT_EQ(lib_.Call("Device_Set_Device_Data_58K", static_cast<const BYTE*>(image.data()), 2047, 0), -1);
    EXPECT_EQ(lib_.Call("InitMCUDevice_58K", 0x2E7A, 0x3E10), 0) << "a refused write does not re-enumerate";
}

TEST_F(Sim4230, DeviceOpenChecksTheIds) {
    EXPECT_EQ(lib_.Call("InitMCUDevice_4230", 0x2E7A, 0x3E28, 1), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_4230", 0x2E7A, 0x3E29, 1), -1);
    ASSERT_EQ(lib_.SetIds(0x1234, 0x5678), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_4230", 0x1234, 0x5678, 0), 0);
    EXPECT_EQ(lib_.Call("InitMCUDevice_4230", 0x2E7A, 0x3E28, 0), -1);
}

TEST(DevicePresence, EnvironmentNamesAbsentDevices) {
    TestSupport::ScratchDir dir;
    SetEnvironmentVariableW(L"VASQORNIX_SIM_DIR", dir.Path().c_str());
    SetEnvironmentVariableW(L"VASQORNIX_SIM_ABSENT", L"58K_driver, 4230");
    // Fresh copies start up now and read the variable; the 4219 is not named.
    const std::wstring copy4230 = dir.Path() + L"Absent_4230.dll", copy4219 = dir.Path() + L"Absent_4219.dll";
    ASSERT_TRUE(CopyFileW(DistLibrary(L"4230").c_str(), copy4230.c_str(), FALSE));
    ASSERT_TRUE(CopyFileW(DistLibrary(L"4219").c_str(), copy4219.c_str(), FALSE));
    SimLibrary absent(copy4230), present(copy4219);
    EXPECT_EQ(absent.Call("InitMCUDevice_4230", 0x2E7A, 0x3E28, 0), -1);
    EXPECT_EQ(present.Call("InitMCUDevice_4219", 0x2E7A, 0x3E28, 0), 0);
    SetEnvironmentVariableW(L"VASQORNIX_SIM_ABSENT", nullptr);
    ASSERT_EQ(absent.SetNotifyWindow(reinterpret_cast<HWND>(-1)), 0);
    ASSERT_EQ(absent.SetPresent(1), 0);
    EXPECT_EQ(absent.Call("InitMCUDevice_4230", 0x2E7A, 0x3E28, 0), 0);
    EXPECT_EQ(absent.WaitIdle(2000), 0);
}

}  // namespace
