// The fixed tables: virtual key -> device key code, device key code -> label, media key names.
#include "core/keys/KeyCodes.h"

#include <array>
#include <initializer_list>
#include <iterator>

namespace {

struct KeyPair {
    unsigned virtualKey;
    DeviceKeyCode code;
};

// Keys with a code besides the digits, letters and function keys (filled in by range below).
constexpr KeyPair kBaseKeys[] = {
    {VK_BACK, 0x2A}, {VK_TAB, 0x2B}, {VK_CLEAR, 0x9C}, {VK_RETURN, 0x28},
    {VK_CONTROL, 0x91}, {VK_MENU, 0xE2}, {VK_PAUSE, 0x48}, {VK_CAPITAL, 0x39},
    {VK_ESCAPE, 0x29}, {VK_SPACE, 0x2C},
    {VK_PRIOR, 0x4B}, {VK_NEXT, 0x4E}, {VK_END, 0x4D}, {VK_HOME, 0x4A},
    {VK_LEFT, 0x50}, {VK_UP, 0x52}, {VK_RIGHT, 0x4F}, {VK_DOWN, 0x51},
    {VK_SELECT, 0x77}, {VK_SNAPSHOT, 0x46}, {VK_INSERT, 0x49}, {VK_DELETE, 0x4C}, {VK_HELP, 0x75},
    {'0', 0x27},
    {VK_LWIN, 0x88}, {VK_RWIN, 0x98}, {VK_APPS, 0x65},
    {VK_NUMPAD0, 0x62},
    {VK_MULTIPLY, 0x55}, {VK_ADD, 0x57}, {VK_SEPARATOR, 0x58}, {VK_SUBTRACT, 0x56},
    {VK_DECIMAL, 0x63}, {VK_DIVIDE, 0x54},
    {VK_NUMLOCK, 0x53}, {VK_SCROLL, 0x47},
    {VK_LSHIFT, 0x82}, {VK_RSHIFT, 0x92}, {VK_LCONTROL, 0x81}, {VK_RCONTROL, 0x91},
    {VK_BROWSER_BACK, 0xCA}, {VK_BROWSER_FORWARD, 0xCB}, {VK_BROWSER_REFRESH, 0xCD},
    {VK_BROWSER_STOP, 0xCC}, {VK_BROWSER_SEARCH, 0xC8}, {VK_BROWSER_FAVORITES, 0xCE},
    {VK_BROWSER_HOME, 0xC9},
    {VK_VOLUME_MUTE, 0xC4}, {VK_VOLUME_DOWN, 0xC6}, {VK_VOLUME_UP, 0xC5},
    {VK_MEDIA_NEXT_TRACK, 0xC0}, {VK_MEDIA_PREV_TRACK, 0xC1}, {VK_MEDIA_STOP, 0xC2},
    {VK_MEDIA_PLAY_PAUSE, 0xC3},
    {VK_LAUNCH_MAIL, 0xC7}, {VK_LAUNCH_MEDIA_SELECT, 0xD1},
    {VK_OEM_1, 0x33}, {VK_OEM_PLUS, 0x2E}, {VK_OEM_COMMA, 0x36}, {VK_OEM_MINUS, 0x2D},
    {VK_OEM_PERIOD, 0x37}, {VK_OEM_2, 0x38}, {VK_OEM_3, 0x35},
    {VK_OEM_4, 0x2F}, {VK_OEM_5, 0x31}, {VK_OEM_6, 0x30}, {VK_OEM_7, 0x34},
};

// The ten keys whose caps differ on an AZERTY keyboard.
constexpr KeyPair kAzertyKeys[] = {
    {'A', 0x14}, {'Q', 0x04}, {'W', 0x1D}, {'Z', 0x1A}, {'M', 0x33},
    {VK_OEM_COMMA, 0x10}, {VK_OEM_PERIOD, 0x36}, {VK_OEM_2, 0x37}, {VK_OEM_3, 0x34},
    {VK_OEM_8, 0x38},
};

using CodeTable = std::array<DeviceKeyCode, 256>;

constexpr void PutRange(CodeTable& table, unsigned firstKey, unsigned lastKey, DeviceKeyCode firstCode) {
    for (unsigned key = firstKey; key <= lastKey; ++key)
        table[key] = static_cast<DeviceKeyCode>(firstCode + (key - firstKey));
}

constexpr CodeTable MakeCodeTable(KeyLayout layout) {
    CodeTable table{};
    PutRange(table, '1', '9', 0x1E);
    PutRange(table, 'A', 'Z', 0x04);
    PutRange(table, VK_NUMPAD1, VK_NUMPAD9, 0x59);
    PutRange(table, VK_F1, VK_F12, 0x3A);
    PutRange(table, VK_F13, VK_F24, 0x68);
    for (const KeyPair& pair : kBaseKeys) table[pair.virtualKey] = pair.code;
    if (layout == KeyLayout::Azerty)
        for (const KeyPair& pair : kAzertyKeys) table[pair.virtualKey] = pair.code;
    return table;
}

constexpr CodeTable kBaseCodes = MakeCodeTable(KeyLayout::Base);
constexpr CodeTable kAzertyCodes = MakeCodeTable(KeyLayout::Azerty);

struct LabelRun {
    DeviceKeyCode firstCode;
    std::initializer_list<const wchar_t*> labels;   // consecutive codes from firstCode
};

using LabelTable = std::array<const wchar_t*, 256>;

LabelTable MakeLabelTable(KeyLayout layout) {
    static const LabelRun kBaseLabels[] = {
        {0x04, {L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"I", L"J", L"K", L"L", L"M",
                L"N", L"O", L"P", L"Q", L"R", L"S", L"T", L"U", L"V", L"W", L"X", L"Y", L"Z",
                L"1", L"2", L"3", L"4", L"5", L"6", L"7", L"8", L"9", L"0",
                L"Enter", L"Esc", L"Backspace", L"Tab", L"Space bar",
                L"OEM_Minus", L"OEM_Plus", L"OEM_4", L"OEM_6", L"OEM_5"}},
        {0x33, {L"OEM_1", L"OEM_7", L"OEM_3", L"OEM_Comma", L"OEM_Period", L"OEM_2", L"Caps Lock",
                L"F1", L"F2", L"F3", L"F4", L"F5", L"F6", L"F7", L"F8", L"F9", L"F10", L"F11", L"F12",
                L"Print Screen", L"Scroll Lock", L"Pause",
                L"Insert", L"Home", L"Page Up", L"Delete", L"End", L"Page Down",
                L"Right Arrow", L"Left Arrow", L"Down Arrow", L"Up Arrow", L"Num Lock",
                L"Divide (numeric pad)", L"Multiply (numeric pad)", L"Subtract (numeric pad)",
                L"Add (numeric pad)", L"Separator (numeric pad)",
                L"1 (numeric pad)", L"2 (numeric pad)", L"3 (numeric pad)", L"4 (numeric pad)",
                L"5 (numeric pad)", L"6 (numeric pad)", L"7 (numeric pad)", L"8 (numeric pad)",
                L"9 (numeric pad)", L"0 (numeric pad)", L"Decimal (numeric pad)"}},
        {0x65, {L"Applications"}},
        {0x68, {L"F13", L"F14", L"F15", L"F16", L"F17", L"F18", L"F19", L"F20", L"F21", L"F22",
                L"F23", L"F24"}},
        {0x75, {L"Help"}},
        {0x77, {L"Select"}},
        {0x7E, {L"UKB_Fn", L"UKB_LED"}},
        {0x81, {L"Left Ctrl", L"Left Shift"}},
        {0x84, {L"Left Alt"}},
        {0x88, {L"Win"}},
        {0x91, {L"Right Ctrl", L"Right Shift"}},
        {0x94, {L"Right Alt"}},
        {0x98, {L"Win"}},
        {0x9C, {L"Clear"}},
    };
    // The labels an AZERTY keyboard's caps show for the moved codes.
    static const LabelRun kAzertyLabels[] = {
        {0x04, {L"Q"}}, {0x10, {L"OEM_COMMA"}}, {0x14, {L"A"}}, {0x1A, {L"Z"}}, {0x1D, {L"W"}},
        {0x33, {L"M", L"OEM_3"}}, {0x36, {L"OEM_Period", L"OEM_2", L"OEM_8"}},
    };
    LabelTable table{};
    auto put = [&table](const LabelRun& run) {
        unsigned code = run.firstCode;
        for (const wchar_t* label : run.labels) table[code++] = label;
    };
    for (const LabelRun& run : kBaseLabels) put(run);
    if (layout == KeyLayout::Azerty)
        for (const LabelRun& run : kAzertyLabels) put(run);
    return table;
}

constexpr const wchar_t* MediaKeyNames[] = {
    L"Scan Next Track", L"Scan Previous Track", L"Stop", L"Play/Pause ", L"Mute", L"Bass Boost",
    L"Loudness", L"Volume Increment", L"Volume Decrement", L"Bass Increment", L"Bass Decrement",
    L"Treble Increment", L"Treble Decrement", L"Media Select", L"Mail", L"Calculator",
    L"My Computer", L"WWW Search ", L"WWW Home", L"WWW Back", L"WWW Forward", L"WWW Stop",
    L"WWW Refresh", L"WWW Favorites",
};
static_assert(std::size(MediaKeyNames) == kLastMediaKey - kFirstMediaKey + 1);

}  // namespace

DeviceKeyCode VirtualKeyToDeviceKey(unsigned virtualKey, KeyLayout layout) {
    if (virtualKey >= 256) return 0;
    return (layout == KeyLayout::Azerty ? kAzertyCodes : kBaseCodes)[virtualKey];
}

const wchar_t* DeviceKeyLabel(DeviceKeyCode code, KeyLayout layout) {
    static const LabelTable kBaseLabelTable = MakeLabelTable(KeyLayout::Base);
    static const LabelTable kAzertyLabelTable = MakeLabelTable(KeyLayout::Azerty);
    return (layout == KeyLayout::Azerty ? kAzertyLabelTable : kBaseLabelTable)[code];
}

UiString DeviceKeyName(DeviceKeyCode code, KeyLayout layout) {
    const wchar_t* label = DeviceKeyLabel(code, layout);
    return label ? UiString(label) : UiString();
}

UiString GetMediaKeyName(DeviceKeyCode code) {
    const wchar_t* name = MediaKeyLabel(code);
    return name ? UiString(name) : UiString();
}

const wchar_t* MediaKeyLabel(DeviceKeyCode code) {
    if (code < kFirstMediaKey || code > kLastMediaKey) return nullptr;
    return MediaKeyNames[code - kFirstMediaKey];
}
