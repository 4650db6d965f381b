// Stopping a 50-event recording of a macro bound to a 4217 button until its bytes are in the store
// file and the device, against the same device calls (delete, append, read-back of every position,
// the re-bound buttons) and the same file write made directly with bytes made beforehand. Prints
// the ratio; never fails.
#include <cstdio>
#include <vector>

#include <windows.h>

#include "bench/BenchSupport.h"
#include "core/access/DeviceAccess421x.h"
#include "core/data/DeviceRecordNames.h"
#include "core/data/FileUtil.h"
#include "core/data/MacroRecordFormat.h"
#include "core/device/DLLFunctionManager.h"
#include "macro/device/DeviceMacroSync.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/record/MacroRecorder.h"

namespace {

constexpr int kRounds = 41;
constexpr int kStoredMacros = 20;
constexpr MacroRecordLayout kLayout4217{16, 224};
const MacroRepeatSettings kOnce{0, 1, 0};

RAWINPUT KeyRecord(USHORT vk, USHORT scan, bool up) {
    RAWINPUT input{};
    input.header.dwType = RIM_TYPEKEYBOARD;
    input.data.keyboard.VKey = vk;
    input.data.keyboard.MakeCode = scan;
    input.data.keyboard.Message = up ? WM_KEYUP : WM_KEYDOWN;
    return input;
}

RAWINPUT ButtonRecord(USHORT flags) {
    RAWINPUT input{};
    input.header.dwType = RIM_TYPEMOUSE;
    input.data.mouse.usButtonFlags = flags;
    return input;
}

// Ten key strokes and forty clicks, each after the first with a fixed delay: 211 of the 224 bytes.
std::vector<RAWINPUT> FiftyEvents() {
    std::vector<RAWINPUT> events;
    for (USHORT k = 0; k < 5; ++k) {
        events.push_back(KeyRecord(static_cast<USHORT>('A' + k), static_cast<USHORT>(0x1E + k), false));
        events.push_back(KeyRecord(static_cast<USHORT>('A' + k), static_cast<USHORT>(0x1E + k), true));
    }
    for (int i = 0; i < 20; ++i) {
        events.push_back(ButtonRecord(RI_MOUSE_LEFT_BUTTON_DOWN));
        events.push_back(ButtonRecord(RI_MOUSE_LEFT_BUTTON_UP));
    }
    return events;
}

struct Bench {
    HWND window = CreateWindowExW(0, L"STATIC", L"bench", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    MacroList store;
    MacroEntryPtr recorded;
    UiString storePath;

    // The store holds 20 macros; the recorded one and two others are on the device, each bound
    // to a button of table 0.
    bool Prepare(const std::wstring& folder) {
        storePath = folder + L"\\MacroMouse4217Data.hex";
        const DeviceAccess4217& access = DeviceAccess_4217;
        for (int t = 0; t < 3; ++t)
            if (!access.ReadButtonTables(t, 16)) return false;
        for (int i = 0; i < kStoredMacros; ++i) {
            auto entry = std::make_shared<MacroEntry>();
            entry->name = L"m" + std::to_wstring(i);
            entry->bytes = {0xFD, 0x01, 0x82, 0x04, 0x02, 0x04, 0xFC, 0x00};
            store.push_back(entry);
        }
        recorded = store[3];
        for (int i : {1, 3, 5}) {
            if (!access.AppendMacro(*store[i])) return false;
            DeviceMacroList_4217.push_back(store[i]);
        }
        access.RenumberDeviceMacros();
        for (int b = 0; b < 3; ++b) {
            const int slot = DeviceMacroList_4217[b]->deviceIndex;
            ButtonTables_4217[0][b].code = {16, static_cast<std::uint8_t>(slot >> 8), static_cast<std::uint8_t>(slot), 0};
            access.WriteButton(0, b);
        }
        return true;
    }

    MacroRecorder recorder;
    const std::vector<RAWINPUT> events = FiftyEvents();

    void Record() {
        recorder.Start(window, {recorded, &MacroFormat_4217, kOnce, RecordDelayMode::Fixed, 60, {}}, {});
        recorder.SetPointerOnRecordButton(false);
        for (const RAWINPUT& input : events) recorder.OnRawInput(input);
    }

    // The measured part: the stop and the commit tail a page runs.
    void StopAndStore() {
        auto result = recorder.Stop();
        result->entry->bytes = MacroFormat_4217.Encode(*result->root, kOnce);
        DeviceMacroFormat_421x::AppendTerminator(result->entry->bytes);
        DeviceMacroSync_4217.Replace(result->entry);
        WriteBufferToFile(storePath, EncodeMacroRecords(store, kLayout4217));
    }

    // The same calls made straight into the library with what StopAndStore computed.
    void Direct(const std::vector<std::uint8_t>& file, const std::vector<std::uint8_t>& bytes,
                const std::array<std::uint8_t, 16>& name) {
        const Exports4217& dll = DLLFunctionManager::GetInstance()->Chip4217();
        const int last = static_cast<int>(DeviceMacroList_4217.size()) - 1;
        std::vector<std::uint8_t> field(224, 0);
        std::copy(bytes.begin(), bytes.end(), field.begin());
        dll.Device_Check_Change_Macro_Length(last, static_cast<int>(bytes.size()));
        dll.Device_Set_Macro_Data(last, nullptr, nullptr, 0);
        dll.Device_Set_Macro_Data(-1, name.data(), field.data(), static_cast<int>(bytes.size()));
        for (int p = 0; p <= last; ++p) {
            std::array<BYTE, 32> readName{};
            std::vector<BYTE> data(256, 0);
            int slot = 0, length = 0;
            dll.Device_Get_Macro_Data(p, readName.data(), data.data(), &slot, &length);
        }
        // Every macro button is re-pointed by name and written.
        for (int b = 0; b < 3; ++b) {
            const ButtonCode421x& code = ButtonTables_4217[0][b].code;
            dll.Devcie_Set_Macro_Key(1, b + 1, code[0], code[1], code[2], code[3]);
        }
        WriteBufferToFile(storePath, file);
    }
};

}  // namespace

int main() {
    BenchStateFolder state(L"macro-recording");
    DLLFunctionManager::GetInstance();
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"fws-bench-store-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    Bench bench;
    if (!bench.window || !bench.Prepare(folder)) {
        std::printf("macro recording: the simulated 4217 is not ready\n");
        return 0;
    }
    // One round first: the macro then sits last on the device, as in every round after it.
    bench.Record();
    bench.StopAndStore();
    const std::vector<std::uint8_t> bytes = bench.recorded->bytes;
    const std::vector<std::uint8_t> file = EncodeMacroRecords(bench.store, kLayout4217);
    std::array<std::uint8_t, 16> name{};
    name[1] = 'm', name[3] = '3';  // "m3", high byte first

    std::vector<double> measured, direct;
    for (int round = 0; round < kRounds; ++round) {
        bench.Record();
        const double start = BenchSeconds();
        bench.StopAndStore();
        measured.push_back(BenchSeconds() - start);
        const double directStart = BenchSeconds();
        bench.Direct(file, bytes, name);
        direct.push_back(BenchSeconds() - directStart);
    }
    const double m = BenchMedian(measured), d = BenchMedian(direct);
    std::printf("stop of a 50-event recording into the store file and the 4217 (%zu bytes): %.3f ms, "
                "direct calls %.3f ms, ratio %.2f (target at most 1.2)\n",
                bytes.size(), m * 1000, d * 1000, d > 0 ? m / d : 0);
    DeleteFileW((folder + L"\\MacroMouse4217Data.hex").c_str());
    RemoveDirectoryW(folder.c_str());
    return 0;
}
