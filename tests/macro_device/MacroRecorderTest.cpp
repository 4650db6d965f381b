// Recording from the live keyboard and mouse: key and button events sent with SendInput reach the
// recorder through a real window's raw-input dispatcher; the stored bytes are checked against the
// device formats' byte tables, delays in each delay mode, and the capacity stop.
#include <optional>

#include <gtest/gtest.h>

#include "../assign/EditorHarness.h"
#include "macro/format/DeviceMacroFormat_421x.h"
#include "macro/format/DeviceMacroFormat_58K.h"
#include "macro/record/MacroRecorder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
constexpr int kAny = -1;      // a delay byte of the real-time mode, checked on its own
constexpr int kLongest = -2;  // the longest delay the format's field holds
using Pattern = std::vector<int>;

struct FormatCase {
    const char* name;
    const DeviceMacroFormat& format;
    enum { Family421x, Family58K, Family58KDriver } family;
};

const FormatCase kFormats[] = {
    {"4217", MacroFormat_4217, FormatCase::Family421x},
    {"58K", MacroFormat_58K, FormatCase::Family58K},
    {"58K_Driver", MacroFormat_58K_Driver, FormatCase::Family58KDriver},
};

// Repeat mode 0 with a count of 1 and the stop mode "stop".
const MacroRepeatSettings kOnce{0, 1, 0};

// The delay event of each family: 421x milliseconds in 16 bits, high byte first; 58K family one
// byte of 8 ms units.
Pattern DelayEvent(const FormatCase& f, int milliseconds) {
    if (milliseconds == kLongest) return f.family == FormatCase::Family421x ? Pattern{0xFE, 0xFF, 0xFF} : Pattern{0xFE, 0xFF};
    if (f.family == FormatCase::Family421x)
        return {0xFE, milliseconds < 0 ? kAny : milliseconds >> 8, milliseconds < 0 ? kAny : milliseconds & 0xFF};
    return {0xFE, milliseconds < 0 ? kAny : milliseconds / 8};
}

// The whole macro around the events: 421x repeat pair, events, FC 00; 58K family stop flag,
// length of what follows the length field, repeat pair (count - 1), events, FC, checksum.
Pattern Framed(const FormatCase& f, const Pattern& events) {
    Pattern bytes;
    if (f.family == FormatCase::Family421x) {
        bytes = {0xFD, 0x01};
        bytes.insert(bytes.end(), events.begin(), events.end());
        bytes.insert(bytes.end(), {0xFC, 0x00});
        return bytes;
    }
    const int length = static_cast<int>(events.size()) + 4;
    bytes = {0x01};
    if (f.family == FormatCase::Family58KDriver) bytes.push_back(length >> 8);
    bytes.push_back(length & 0xFF);
    bytes.insert(bytes.end(), {0xFD, 0x00});
    bytes.insert(bytes.end(), events.begin(), events.end());
    bytes.insert(bytes.end(), {0xFC, kAny});  // the checksum, checked on its own
    return bytes;
}

// The 58K family's checksum: the 8-bit sum of the bytes from offset 1 to the one before it, XOR 0x5A.
std::uint8_t Checksum58K(const Bytes& bytes) {
    unsigned sum = 0;
    for (std::size_t i = 1; i + 1 < bytes.size(); ++i) sum += bytes[i];
    return static_cast<std::uint8_t>((sum & 0xFF) ^ 0x5A);
}

// Every byte as the pattern gives it; the free delay bytes within `maxDelayMs`.
void ExpectMatches(const FormatCase& f, const Pattern& pattern, const Bytes& bytes, std::int64_t maxDelayMs) {
    ASSERT_EQ(pattern.size(), bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "byte " << i);
        if (pattern[i] != kAny) {
            EXPECT_EQ(pattern[i], bytes[i]);
        }
    }
    if (f.family != FormatCase::Family421x) {
        EXPECT_EQ(Checksum58K(bytes), bytes.back());
    }
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (pattern[i] != 0xFE || pattern[i + 1] != kAny) continue;
        const std::int64_t ms = f.family == FormatCase::Family421x ? bytes[i + 1] << 8 | bytes[i + 2] : bytes[i + 1] * 8;
        EXPECT_LE(ms, maxDelayMs) << "delay at byte " << i;
    }
}

void SendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    if (flags & MOUSEEVENTF_MOVE) input.mi.dx = input.mi.dy = 7;
    ASSERT_EQ(1u, SendInput(1, &input, sizeof(input)));
}

MacroRecordingSetup RecordingOf(const FormatCase& f, MacroEntryPtr entry, RecordDelayMode mode, std::int64_t fixedMs = 0) {
    return {std::move(entry), &f.format, kOnce, mode, fixedMs, {}};
}

MacroEntryPtr NewEntry(const wchar_t* name) {
    auto entry = std::make_shared<MacroEntry>();
    entry->name = name;
    entry->bytes = {0x00, 0x00};
    return entry;
}

// Counts every raw key record the window receives, recorded or not.
struct KeyRecordCounter final : RawInputReceiver {
    void OnRawInput(const RAWINPUT& input) override { keys += input.header.dwType == RIM_TYPEKEYBOARD; }
    int keys = 0;
};

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ShowWindow(owner.Handle(), SW_SHOW);
        // As on the main window, the dispatcher is attached before anything listens.
        RawInputDispatcher::Of(owner.Handle()).AddReceiver(&counter);
        RawInputDispatcher::RegisterRawKeyboard(owner.Handle());
        RECT rect{};
        GetWindowRect(owner.Handle(), &rect);
        SetCursorPos(rect.left + 400, rect.top + 400);
    }
    void TearDown() override {
        recorder.Stop();
        RawInputDispatcher::Of(owner.Handle()).RemoveReceiver(&counter);
    }
    // Sends a key event that no recording takes and waits until the window had it.
    void KeyOutsideRecording(WORD vk, WORD scan, bool up) {
        const int before = counter.keys;
        SendKey(vk, scan, false, up);
        EXPECT_TRUE(PumpUntil([&] { return counter.keys > before; }));
    }

    bool StartRecording(const FormatCase& f, RecordDelayMode mode, std::int64_t fixedMs = 0) {
        steps.clear();
        full = 0;
        return recorder.Start(owner.Handle(), RecordingOf(f, entry, mode, fixedMs), [this](const MacroStep& s) { steps.push_back(s); },
                              [this] { ++full; });
    }
    // Sends a key event and waits until the recorder has made `until` steps.
    void Key(WORD vk, WORD scan, bool up, std::size_t until, bool extended = false) {
        SendKey(vk, scan, extended, up);
        if (until) {
            EXPECT_TRUE(PumpUntil([&] { return steps.size() >= until; })) << "no step for key " << vk;
        }
    }

    OwnerWindow owner;
    KeyRecordCounter counter;
    MacroRecorder recorder;
    MacroEntryPtr entry = NewEntry(L"rec");
    std::vector<MacroStep> steps;
    int full = 0;
};

TEST_F(RecorderTest, KeysModifiersAndClicksInEachDelayMode) {
    const struct {
        const char* what;
        RecordDelayMode mode;
        std::int64_t fixedMs;
        int delayMs;      // of each delay event: kAny for real time, none without delays
        bool delays;
    } kModes[] = {
        {"fixed 100 ms", RecordDelayMode::Fixed, 100, 100, true},
        {"fixed above the field, clamped", RecordDelayMode::Fixed, 70000, kLongest, true},
        {"fixed below 0, clamped", RecordDelayMode::Fixed, -5, 0, true},
        {"real time", RecordDelayMode::Real, 0, kAny, true},
        {"no delays", RecordDelayMode::None, 0, 0, false},
    };
    // Each recorded event in the formats' codes: the same in both families.
    const std::vector<Pattern> kEvents = {
        {0x82, 0x04}, {0x02, 0x04},                // A
        {0x81, 0x02}, {0x82, 0x05}, {0x02, 0x05},  // Shift held over B
        {0x01, 0x02},
        {0x81, 0x01}, {0x01, 0x01},                // right Ctrl: the Ctrl bit
        {0xA1}, {0x21}, {0xA2}, {0x22}, {0xA4}, {0x24},
    };
    for (const FormatCase& f : kFormats) {
        for (const auto& m : kModes) {
            SCOPED_TRACE(testing::Message() << f.name << ", " << m.what);
            const std::int64_t started = GetTickCount64();
            ASSERT_TRUE(StartRecording(f, m.mode, m.fixedMs));
            std::size_t n = 0;
            const auto next = [&] { return n += (n == 0 || !m.delays) ? 1 : 2; };
            Key('A', 0x1E, false, next());
            Key('A', 0x1E, false, 0);  // held: the repeated press is not recorded
            Key('A', 0x1E, true, next());
            Key(VK_LSHIFT, 0x2A, false, next());
            Key('B', 0x30, false, next());
            Key('B', 0x30, true, next());
            Key(VK_LSHIFT, 0x2A, true, next());
            // The pointer is still over the record button that was just clicked: no click is taken.
            SendMouse(MOUSEEVENTF_LEFTDOWN);
            SendMouse(MOUSEEVENTF_LEFTUP);
            Key(VK_RCONTROL, 0x1D, false, next(), true);
            Key(VK_RCONTROL, 0x1D, true, next(), true);
            recorder.SetPointerOnRecordButton(false);
            SendMouse(MOUSEEVENTF_MOVE);  // moves are not recorded
            for (DWORD flags : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP,
                                MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP}) {
                SendMouse(flags);
                const std::size_t until = next();
                EXPECT_TRUE(PumpUntil([&] { return steps.size() >= until; })) << "no step for mouse " << flags;
            }
            SendMouse(MOUSEEVENTF_MOVE);
            Key(VK_F9, 0x43, false, next());  // marks the end: once its step came, the move was seen
            auto recorded = recorder.Stop();
            const std::int64_t elapsed = static_cast<std::int64_t>(GetTickCount64()) - started;
            ASSERT_TRUE(recorded);
            EXPECT_EQ(entry, recorded->entry);
            EXPECT_FALSE(recorded->balanced) << "F9 is still held";
            EXPECT_EQ(0, full);

            Pattern events;
            for (std::size_t i = 0; i < kEvents.size(); ++i) {
                if (i > 0 && m.delays) {
                    const Pattern delay = DelayEvent(f, m.delayMs);
                    events.insert(events.end(), delay.begin(), delay.end());
                }
                events.insert(events.end(), kEvents[i].begin(), kEvents[i].end());
            }
            // F9's press was dropped at the stop; its delay stays.
            if (m.delays) {
                const Pattern delay = DelayEvent(f, m.delayMs);
                events.insert(events.end(), delay.begin(), delay.end());
            }
            const Bytes stored = f.format.Encode(*recorded->root, kOnce);
            ExpectMatches(f, Framed(f, events), stored, elapsed);
            KeyOutsideRecording(VK_F9, 0x43, true);
        }
    }
}

TEST_F(RecorderTest, ReachingCapacityStopsWithAWholeMacro) {
    for (const FormatCase& f : {kFormats[0], kFormats[1]}) {
        SCOPED_TRACE(f.name);
        // The page stops from inside the capacity callback.
        std::optional<RecordedMacro> recorded;
        steps.clear();
        full = 0;
        ASSERT_TRUE(recorder.Start(owner.Handle(), RecordingOf(f, entry, RecordDelayMode::Fixed, 40),
                                   [this](const MacroStep& s) { steps.push_back(s); },
                                   [&] { ++full, recorded = recorder.Stop(); }));
        // Each press or release adds its delay: 5 bytes (421x), 4 (58K); 224 bytes hold fewer than 60.
        // D stays held: it puts the releases of C where the last event that fits falls.
        Key('D', 0x20, false, 1);
        for (int i = 0; i < 120 && full == 0; ++i) {
            const std::size_t before = steps.size();
            SendKey('C', 0x2E, false, i % 2 == 1);
            EXPECT_TRUE(PumpUntil([&] { return steps.size() > before || full > 0; }));
        }
        ASSERT_EQ(1, full) << "the capacity callback runs once";
        const std::size_t recordedSteps = steps.size();
        KeyOutsideRecording('D', 0x20, true);
        KeyOutsideRecording(VK_F9, 0x43, false);
        KeyOutsideRecording(VK_F9, 0x43, true);
        EXPECT_EQ(recordedSteps, steps.size()) << "nothing is added after the capacity stop";

        ASSERT_TRUE(recorded);
        EXPECT_FALSE(recorder.IsRecording());
        EXPECT_TRUE(recorded->reachedCapacity);
        const Bytes stored = f.format.Encode(*recorded->root, kOnce);
        // What was recorded, before the unreleased presses went: frame 4 (421x) or 6, delays 3 or 2,
        // keys 2; it fills the capacity but for less than one more key with its delay.
        const bool delay3 = f.family == FormatCase::Family421x;
        std::size_t recordedBytes = delay3 ? 4 : 6;
        for (const MacroStep& step : steps) recordedBytes += step.eventType == 0xFE && delay3 ? 3 : 2;
        EXPECT_LE(recordedBytes, f.format.Capacity());
        EXPECT_GT(recordedBytes + (delay3 ? 5 : 4), f.format.Capacity()) << "recorded up to the capacity";
        EXPECT_LE(stored.size(), recordedBytes);
        // Every recorded step is in the bytes (the last press, never released, taken out): delays
        // of 3 bytes (421x) or 2, key events of 2.
        const bool family421x = f.family == FormatCase::Family421x;
        std::size_t presses = 0, releases = 0, events = 0, at = family421x ? 2 : 4;
        while (at < stored.size() && stored[at] != 0xFC) {
            EXPECT_FALSE(stored[at] == 0x82 && stored[at + 1] == 0x07) << "the press of D, never released, is gone";
            presses += stored[at] == 0x82 && stored[at + 1] == 0x06;
            releases += stored[at] == 0x02 && stored[at + 1] == 0x06;
            at += stored[at] == 0xFE && family421x ? 3 : 2;
            ++events;
        }
        EXPECT_EQ(presses, releases);
        EXPECT_EQ(recorded->root->children.size(), events);
        EXPECT_EQ(at + 2, stored.size()) << "the end follows the events";
        EXPECT_EQ(0xFC, stored[stored.size() - 2]);
        EXPECT_EQ(f.family == FormatCase::Family421x ? 0x00 : Checksum58K(stored), stored.back());
    }
}

TEST_F(RecorderTest, OneRecorderAtATimeEachStartingAfresh) {
    const FormatCase& f = kFormats[0];
    MacroRecorder second;
    EXPECT_FALSE(recorder.Stop()) << "not recording";
    ASSERT_TRUE(StartRecording(f, RecordDelayMode::None));
    EXPECT_FALSE(second.Start(owner.Handle(), RecordingOf(f, NewEntry(L"other"), RecordDelayMode::None), {}))
        << "a second recorder is refused while one records";
    EXPECT_FALSE(recorder.Start(owner.Handle(), RecordingOf(f, NewEntry(L"other"), RecordDelayMode::None), {}));
    EXPECT_EQ(&recorder, MacroRecorder::Active());
    const LONG_PTR procedure = GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC);
    Key('E', 0x12, false, 1);
    Key('E', 0x12, true, 2);
    ASSERT_TRUE(recorder.Stop());
    EXPECT_FALSE(RawInputDispatcher::Of(owner.Handle()).HasReceiver(&recorder));
    EXPECT_EQ(procedure, GetWindowLongPtrW(owner.Handle(), GWLP_WNDPROC)) << "no window procedure replaced";

    // The next recording does not compare with the last key of the one before: the same release
    // first is recorded.
    std::vector<MacroStep> secondSteps;
    ASSERT_TRUE(second.Start(owner.Handle(), RecordingOf(f, entry, RecordDelayMode::None),
                             [&](const MacroStep& s) { secondSteps.push_back(s); }));
    SendKey('E', 0x12, false, true);
    EXPECT_TRUE(PumpUntil([&] { return !secondSteps.empty(); }));
    ASSERT_EQ(1u, secondSteps.size());
    EXPECT_EQ(0x02, secondSteps[0].eventType);
    EXPECT_EQ(0x08, secondSteps[0].value);
    EXPECT_FALSE(StartRecording(f, RecordDelayMode::None));
    ASSERT_TRUE(second.Stop());
    EXPECT_EQ(nullptr, MacroRecorder::Active());
}

}  // namespace
