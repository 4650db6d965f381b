#include "core/system/SystemMouseSettings.h"

#include "core/system/RegistryText.h"
#include "toolkit/resources/UiSmallThread.h"

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

SystemMouseSettingsRecord SystemMouseSettings;

namespace {

const wchar_t kMouseKey[] = L"Control Panel\\Mouse";
const wchar_t kDesktopKey[] = L"Control Panel\\Desktop";
constexpr int kPageScrollLines = -1;

// Lines per notch: -1 (a page) passes through, any other value below one line is one line.
int BoundWheelLines(int lines) { return lines == kPageScrollLines || lines >= 1 ? lines : 1; }

}  // namespace

int ClampMouseLevel(int level) {
    return level < 1 ? 1 : (level > 11 ? 11 : level);
}

int PointerSpeedForLevel(int level) {
    const int clamped = ClampMouseLevel(level);
    return clamped == 1 ? 1 : (clamped - 1) * 2;
}

int DoubleClickTimeForLevel(int level) {
    return 970 - 70 * ClampMouseLevel(level);
}

int PointerSpeedLevelFor(int speed, int current) {
    return (speed >= 0 && speed <= 20) ? speed / 2 + 1 : current;
}

int DoubleClickLevelFor(unsigned int milliseconds) {
    // Thresholds from the slowest level down; below 270 ms is the fastest level.
    for (int level = 1; level <= 10; ++level) {
        if (milliseconds >= static_cast<unsigned int>(DoubleClickTimeForLevel(level))) return level;
    }
    return 11;
}

namespace {

void ReadSystemMouseSettingsInto(SystemMouseSettingsRecord& s) {
    int mouse[3] = {0, 0, 0};
    SystemParametersInfoW(SPI_GETMOUSE, 0, mouse, 0);
    s.precisionFlag = (mouse[0] || mouse[1] || mouse[2]) ? 1 : 0;
    int speed = -1;
    if (SystemParametersInfoW(SPI_GETMOUSESPEED, 0, &speed, 0)) {
        s.pointerSpeedLevel = PointerSpeedLevelFor(speed, s.pointerSpeedLevel);
    }
    s.doubleClickLevel = 6;
    s.wheelLines = 6;

    if (auto key = OpenRegistryKey(kMouseKey, KEY_QUERY_VALUE)) {
        if (auto text = ReadRegistryText(key->get(), L"DoubleClickSpeed")) {
            s.doubleClickLevel = DoubleClickLevelFor(static_cast<unsigned int>(_wtoi(text->c_str())));
        }
    }
    auto desktop = OpenRegistryKey(kDesktopKey, KEY_QUERY_VALUE);
    if (!desktop) return;
    if (auto text = ReadRegistryText(desktop->get(), L"WheelScrollLines")) {
        const int lines = _wtoi(text->c_str());
        s.wheelLines = BoundWheelLines(lines == 0 ? 3 : lines);
    }
    s.pageScrollFlag = s.wheelLines == kPageScrollLines ? 1 : 0;
}

// One read made ahead, for one take. A read still under way when it is taken is waited for this long; a
// later one is dropped.
constexpr auto kReadAheadWait = std::chrono::seconds(2);

struct ReadAheadSlot {
    enum class State { None, Reading, Ready };
    std::mutex lock;
    std::condition_variable done;
    State state = State::None;
    unsigned generation = 0;
    SystemMouseSettingsRecord record;
};

ReadAheadSlot& Slot() {
    // Never destroyed: a helper may still be reading when the process ends.
    static ReadAheadSlot* slot = new ReadAheadSlot;
    return *slot;
}

void FinishReadAhead(unsigned generation, SystemMouseSettingsRecord record) {
    ReadSystemMouseSettingsInto(record);
    ReadAheadSlot& slot = Slot();
    std::lock_guard<std::mutex> hold(slot.lock);
    if (slot.generation != generation || slot.state != ReadAheadSlot::State::Reading) return;
    slot.record = record;
    slot.state = ReadAheadSlot::State::Ready;
    slot.done.notify_all();
}

}  // namespace

void ReadSystemMouseSettings() { ReadSystemMouseSettingsInto(SystemMouseSettings); }

void ReadSystemMouseSettingsAhead() {
    ReadAheadSlot& slot = Slot();
    unsigned generation = 0;
    {
        std::lock_guard<std::mutex> hold(slot.lock);
        slot.state = ReadAheadSlot::State::Reading;
        generation = ++slot.generation;
    }
    // Read over the record as it is now, as a read now would be.
    const SystemMouseSettingsRecord base = SystemMouseSettings;
    if (!UiRunOnSmallThread([generation, base] { FinishReadAhead(generation, base); }))
        FinishReadAhead(generation, base);
}

void TakeSystemMouseSettingsReadAhead() {
    ReadAheadSlot& slot = Slot();
    {
        std::unique_lock<std::mutex> hold(slot.lock);
        slot.done.wait_for(hold, kReadAheadWait, [&slot] { return slot.state != ReadAheadSlot::State::Reading; });
        const bool ready = slot.state == ReadAheadSlot::State::Ready;
        slot.state = ReadAheadSlot::State::None;
        if (ready) {
            SystemMouseSettings = slot.record;
            return;
        }
    }
    ReadSystemMouseSettings();
}

void ApplySystemMouseSettings() {
    const SystemMouseSettingsRecord& s = SystemMouseSettings;
    const bool precision = s.precisionFlag != 0;
    const int speed = PointerSpeedForLevel(s.pointerSpeedLevel);
    const int doubleClick = DoubleClickTimeForLevel(s.doubleClickLevel);
    const std::wstring speedText = std::to_wstring(speed);
    // A page per notch comes from the flag only: a stray -1 in the lines is one line too.
    const int wheelLines = std::max(1, s.wheelLines);

    if (auto key = OpenRegistryKey(kMouseKey, KEY_SET_VALUE)) {
        WriteRegistryText(key->get(), L"MouseSpeed", precision ? L"1" : L"0");
        WriteRegistryText(key->get(), L"MouseThreshold1", precision ? L"6" : L"0");
        WriteRegistryText(key->get(), L"MouseThreshold2", precision ? L"10" : L"0");
        WriteRegistryText(key->get(), L"DoubleClickSpeed", std::to_wstring(doubleClick));
        WriteRegistryText(key->get(), L"MouseSensitivity", speedText);
    }
    if (auto key = OpenRegistryKey(kDesktopKey, KEY_SET_VALUE)) {
        WriteRegistryText(key->get(), L"WheelScrollLines",
                          s.pageScrollFlag ? std::wstring(L"-1") : std::to_wstring(wheelLines));
    }

    // The speed travels in pvParam; Wine reads it from uiParam, which Windows ignores, so both carry it.
    SystemParametersInfoW(SPI_SETMOUSESPEED, static_cast<UINT>(speed),
                          reinterpret_cast<void*>(static_cast<INT_PTR>(speed)), SPIF_SENDCHANGE);
    int mouse[3] = {precision ? 6 : 0, precision ? 10 : 0, precision ? 1 : 0};
    SystemParametersInfoW(SPI_SETMOUSE, 0, mouse, SPIF_SENDCHANGE);
    SystemParametersInfoW(SPI_SETDOUBLECLICKTIME, static_cast<UINT>(doubleClick), nullptr, SPIF_SENDCHANGE);
    const UINT lines = s.pageScrollFlag ? WHEEL_PAGESCROLL : static_cast<UINT>(wheelLines);
    SystemParametersInfoW(SPI_SETWHEELSCROLLLINES, lines, nullptr, SPIF_UPDATEINIFILE);
}

void ResetSystemMouseSettings() {
    SystemMouseSettings = {0, 0, 6, 6, 6};
    ApplySystemMouseSettings();
}
