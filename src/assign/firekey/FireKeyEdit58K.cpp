/*
 * Shows and edits the fire blocks of the chosen preset, which live in
 * DeviceSettings_58K.fireBlocks. A click goes through TakeClick, which loads a preset or opens the
 * colour picker; a text change goes through FindField to ApplyLimits, which either corrects the
 * edit or saves. Saving reads the values back out of the controls, so the controls carry an edit
 * from the user to the block. LoadFromData must therefore have filled them for the selected preset
 * before SaveToData runs.
 */
#include "assign/firekey/FireKeyEdit58K.h"

#include <optional>

#include "assign/firekey/FireBuffer58K.h"
#include "core/access/DeviceAccess58K.h"
#include "core/device/DLLFunctionManager.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/MainFrame.h"
#include "core/color/ColorPicker.h"

FireKeyEdit_58K* FireKeyEditInstance_58K = nullptr;

namespace {

constexpr wchar_t kLayoutFile[] = L"XML\\FireKeyEdit_58K.xml";

// The position in this array is the preset number, so the order matters: PresetBlocks gives the
// last two entries, presets 5 and 6, two and three blocks, and each other preset one.
constexpr const wchar_t* kPresetButtons[FireKeyEdit_58K::kPresets] = {
    L"gun_AKM_58K", L"gun_M16_58K", L"gun_M4_58K", L"gun_UMP9_58K", L"gun_SCAR-L_58K", L"gun_556mm_Fire_58K",
    L"gun_762mm_Fire_58K"};
constexpr std::uint8_t kStopFlag = 1;
// The upper limit holds for the vertical move and its offset each alone and for their sum; see
// ApplyLimits.
constexpr int kMaxY = 127;
constexpr int kMaxCount = 256;
constexpr int kMaxDelayMs = 2040;

std::vector<FireBlock_58K>& Blocks() { return DeviceSettings_58K.fireBlocks; }

}  // namespace

FireKeyEdit_58K::FireKeyEdit_58K(MainFrame& owner) : FirePanel(kLayoutFile), owner_(owner) {
    FireKeyEditInstance_58K = this;
}

FireKeyEdit_58K::~FireKeyEdit_58K() {
    // Clears the pointer only while it still names this panel, so a panel built later keeps its
    // own registration.
    if (FireKeyEditInstance_58K == this) FireKeyEditInstance_58K = nullptr;
}

UiString FireKeyEdit_58K::PresetButtonName(int preset) const { return kPresetButtons[preset]; }

UiString FireKeyEdit_58K::GroupName(Field field, int group) const {
    static constexpr const wchar_t* kStems[kFieldCount] = {
        L"fire_stop_check_", L"result_fire_count", L"result_fire_Y-Axis", L"result_fire_Y-Axis_offset",
        L"result_fire_delay_times", L"result_fire_color"};
    // "fire_stop_check_1_58K" carries an underscore before its number, the others none.
    return kStems[field] + NumberText(group + 1) + L"_58K";
}

// Turns a control name back into its group and field by building each candidate name and
// comparing. Only kCount to kDelay are tried, which relies on the order of the enum; the stop box
// and the swatch never match. On false, group and field are left as they were.
bool FireKeyEdit_58K::FindField(const UiString& name, int& group, Field& field) const {
    for (int g = 0; g < kGroups; ++g) {
        for (int f = kCount; f <= kDelay; ++f) {
            if (UiEqualsNoCase(name, GroupName(static_cast<Field>(f), g))) {
                group = g;
                field = static_cast<Field>(f);
                return true;
            }
        }
    }
    return false;
}

// One index out of range rejects the whole preset, so callers never show or save part of it, and
// ShowBlock and SaveBlock may index without a check of their own.
bool FireKeyEdit_58K::BlocksPresent(const std::vector<int>& blocks) const {
    for (int block : blocks)
        if (!CheckedIndex(block, Blocks().size())) return false;
    return true;
}

void FireKeyEdit_58K::ShowGroups(std::size_t blockCount) {
    // Starts at 1 because every preset has at least one block, so group 0 stays visible. With two
    // blocks, group 1 is shown and group 2 hidden.
    for (int group = 1; group < kGroups; ++group) {
        const bool shown = static_cast<std::size_t>(group) < blockCount;
        for (int f = kStop; f < kFieldCount; ++f)
            if (CControlUI* control = Find(GroupName(static_cast<Field>(f), group))) control->PutVisible(shown);
    }
}

void FireKeyEdit_58K::ShowBlock(int group, int index) {
    const FireBlock_58K& block = Blocks()[static_cast<std::size_t>(index)];
    auto show = [&](Field field, const UiString& text) {
        if (CControlUI* edit = Find(GroupName(field, group))) edit->PutText(text);
    };
    if (CControlUI* control = Find(GroupName(kStop, group)))
        if (auto* box = static_cast<CCheckBoxUI*>(control->AsInterface(L"CheckBoxUI")))
            box->PutChecked(block.fireBuffer[0] == kStopFlag, false);
    // The low byte is read as a signed number: a stored 0xFB shows as -5.
    show(kYOffset, NumberText(static_cast<std::int8_t>(block.yAxis & 0xFF)));
    if (CControlUI* swatch = Find(GroupName(kColour, group))) swatch->PutBkColor(OpaqueColour(block.colour));
    const FireFields fields = ParseFireBuffer58K(block.fireBuffer);
    // A value the buffer lacks shows nothing and is never written back.
    auto valueText = [](const std::optional<FireField>& f) { return f ? NumberText(f->value) : UiString(); };
    show(kCount, valueText(fields.count));
    show(kY, valueText(fields.y));
    show(kDelay, valueText(fields.delay));
}

// Selects the preset even when its blocks are not there; the fields are then left unfilled, and
// SaveToData checks the blocks again before it touches them.
void FireKeyEdit_58K::LoadFromData(int preset) {
    if (preset < 0 || preset >= kPresets) return;
    selectedFireKey_ = preset;
    const std::vector<int> blocks = PresetBlocks(preset);
    ShowGroups(blocks.size());
    if (BlocksPresent(blocks)) {
        for (std::size_t g = 0; g < blocks.size(); ++g) ShowBlock(static_cast<int>(g), blocks[g]);
    }
    RequestLayout();
}

// Copies one group's controls into its block and sends that block. Block and group differ: group 1
// of preset 6 is block 8. The caller must have checked the index with BlocksPresent.
void FireKeyEdit_58K::SaveBlock(int group, int index) {
    FireBlock_58K& block = Blocks()[static_cast<std::size_t>(index)];
    block.yAxis = FieldValue(kYOffset, group);
    if (const CControlUI* swatch = Find(GroupName(kColour, group))) block.colour = ColourParts(swatch->FetchBkColor());
    // The buffer may have been read again since it was shown: its fields are found afresh.
    const FireFields fields = ParseFireBuffer58K(block.fireBuffer);
    auto& data = block.fireBuffer;
    // Each value overwrites the byte at the position the parser reported, so the buffer keeps its
    // length and its other bytes. Count and delay first go through their own conversion to the
    // stored form.
    if (fields.y) data[fields.y->position] = static_cast<std::uint8_t>(FieldValue(kY, group));
    if (fields.count) data[fields.count->position] = StoredFireCount58K(FieldValue(kCount, group));
    if (fields.delay) data[fields.delay->position] = StoredFireDelay58K(FieldValue(kDelay, group));
    CControlUI* control = Find(GroupName(kStop, group));
    const auto* box = control ? static_cast<CCheckBoxUI*>(control->AsInterface(L"CheckBoxUI")) : nullptr;
    if (box) data[0] = box->FetchChecked() ? kStopFlag : 0;
    DeviceAccess_58K.WriteFireBlock(index);
}

void FireKeyEdit_58K::SaveToData() {
    const int preset = selectedFireKey_;
    // Without a chosen preset the fields belong to no block, and a busy main window means a worker
    // is using the device.
    if (preset < 0 || owner_.IsBusy()) return;
    const std::vector<int> blocks = PresetBlocks(preset);
    if (BlocksPresent(blocks)) {
        for (std::size_t g = 0; g < blocks.size(); ++g) SaveBlock(static_cast<int>(g), blocks[g]);
    }
    // Runs once after the loop, when each block of the preset has been handed over by SaveBlock.
    DLLFunctionManager::GetInstance()->Chip58K().WriteFireData();
}

void FireKeyEdit_58K::PickFireColor(int group) {
    const int preset = selectedFireKey_;
    if (preset < 0 || group < 0 || group >= kGroups) return;
    const std::vector<int> blocks = PresetBlocks(preset);
    // Preset 0 has one block, so group 1 or 2 is refused here before blocks is indexed with it.
    if (static_cast<std::size_t>(group) >= blocks.size() || !BlocksPresent(blocks)) return;
    const std::size_t block = static_cast<std::size_t>(blocks[static_cast<std::size_t>(group)]);
    DWORD colour = OpaqueColour(Blocks()[block].colour);
    if (!(new ColorPicker(owner_))->PickColor(colour)) return;
    // The swatch must take the colour before the save, because SaveBlock reads the colour from the
    // swatch and not from the picker.
    if (CControlUI* swatch = Find(GroupName(kColour, group))) swatch->PutBkColor(colour);
    SaveToData();
}

// Checks the edit just typed in and passes a replacement, or none, to ReplaceOrSave. For the two
// vertical fields the limit depends on the partner: with an offset of 50, a Y of 100 makes 150, so
// Y becomes 127 - 50 = 77. The partner is left alone; only the edit the user is typing in changes.
void FireKeyEdit_58K::ApplyLimits(int group, Field field, CControlUI* edit) {
    const int v = DecimalTextValue(edit->FetchText());
    std::optional<int> replacement;
    switch (field) {
    case kCount:
        // A count below one would be stored as 255, continuous fire.
        if (v > kMaxCount) replacement = kMaxCount;
        else if (v < 1) replacement = 1;
        break;
    case kY:
    case kYOffset: {
        const int other = FieldValue(field == kY ? kYOffset : kY, group);
        if (v > kMaxY) replacement = kMaxY;
        else if (v + other > kMaxY) replacement = kMaxY - other;
        break;
    }
    case kDelay:
        if (v > kMaxDelayMs) replacement = kMaxDelayMs;
        else if (v < 0) replacement = 0;
        break;
    default:
        return;
    }
    // A corrected value is not saved by this call; the text change it causes passes through here
    // again and is saved then.
    ReplaceOrSave(edit, replacement);
}

void FireKeyEdit_58K::ReceiveNotification(UiNotification& notification) {
    CControlUI* sender = notification.sender;
    if (!sender) return;
    const UiString& name = sender->FetchName();
    const UiString& type = notification.type;
    if (UiEqualsNoCase(type, L"click")) {
        TakeClick(name);
        return;
    }
    if (UiEqualsNoCase(type, L"textchanged")) {
        int group = 0;
        Field field = kCount;
        if (FindField(name, group, field)) ApplyLimits(group, field, sender);
    }
}
