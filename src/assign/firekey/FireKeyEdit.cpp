/*
 * Shows the fire blocks of one preset in the panel and writes edits back to the same blocks and to
 * the device. LoadFromData selects the preset and leaves in fieldPositions_ where each value sits
 * in its event buffer; SaveToData writes to these positions, so they must belong to the blocks
 * being saved. Notifications drive the rest: a text change is traced to its group and field and
 * then limited, while a picked colour is painted on its swatch and read back from there by the
 * save.
 */
#include "assign/firekey/FireKeyEdit.h"

#include <optional>

#include "core/color/ColorPicker.h"
#include "core/data/ChipPattern.h"
#include "core/shell/HiddenConfig.h"
#include "core/shell/MainFrame.h"

namespace {

// Indexed by preset number, so the order must match the numbers used for the fire blocks and in
// the fire-macro codes.
constexpr const wchar_t* kPresetButtons[FireKeyEdit::kPresets] = {
    L"gun_AKM_@", L"gun_M16_@", L"gun_M4_@", L"gun_UMP9_@", L"gun_SCAR-L_@", L"gun_556mm_Fire_@", L"gun_762mm_Fire_@"};
constexpr std::uint8_t kFireMacroType = 11;
constexpr std::uint8_t kKeepLeftBit = 16;

}  // namespace

FireKeyEdit::FireKeyEdit(CWindowWnd& owner, const FireKeyChip& chip)
    : FirePanel(ExpandChipPattern(L"XML\\FireKeyEdit_@.xml", chip.suffix)), owner_(owner), chip_(chip) {
    chip_.instance = this;
}

// A newer panel may already have put itself in the chip's pointer; only the panel still registered
// there clears it.
FireKeyEdit::~FireKeyEdit() {
    if (chip_.instance == this) chip_.instance = nullptr;
}

UiString FireKeyEdit::PresetButtonName(int preset) const {
    return ExpandChipPattern(kPresetButtons[preset], chip_.suffix);
}

// Group 1 of kX gives result_fire_X_Value2_4217 on the 4217, while the single group of the 4230
// gives result_fire_X_Value_4230. The count has no pattern in the table because its name differs
// between chips.
UiString FireKeyEdit::GroupName(Field field, int group) const {
    static constexpr const wchar_t* kPatterns[kFieldCount] = {
        nullptr,
        L"result_fire_X_Value#_@",
        L"result_fire_X_Adjustment_Value#_@",
        L"result_fire_Y_Value#_@",
        L"result_fire_Y_Adjustment_Value#_@",
        L"result_fire_shoot_time_Value#_@",
        L"result_fire_color#_@"};
    const wchar_t* pattern = field == kCount ? chip_.countEdit : kPatterns[field];
    // "#" is the group number, nothing for a panel of one group.
    return ExpandChipPattern(pattern, chip_.suffix, chip_.groups == 1 ? UiString() : NumberText(group + 1));
}

CCheckBoxUI* FireKeyEdit::KeepLeftBox() const {
    CControlUI* box = Find(ExpandChipPattern(L"keep_left_check_@", chip_.suffix));
    return box ? static_cast<CCheckBoxUI*>(box->AsInterface(L"CheckBoxUI")) : nullptr;
}

// Works backwards from a control name by building the name of each field in each group and
// comparing. `group` and `field` are left untouched when nothing matches.
bool FireKeyEdit::FindField(const UiString& name, int& group, Field& field) const {
    for (int g = 0; g < chip_.groups; ++g) {
        for (int f = kCount; f < kFieldCount; ++f) {
            if (UiEqualsNoCase(name, GroupName(static_cast<Field>(f), g))) {
                group = g;
                field = static_cast<Field>(f);
                return true;
            }
        }
    }
    return false;
}

std::vector<int> FireKeyEdit::PresetBlocks(int preset) const {
    return FirePanel::PresetBlocks(preset, chip_.multiBlockPresets());
}

// Callers treat the blocks of a preset as a whole: one missing index stops both showing and
// saving.
bool FireKeyEdit::BlocksPresent(const std::vector<int>& blocks) const {
    for (int block : blocks) {
        if (!CheckedIndex(block, chip_.record.fireBlocks.size())) return false;
    }
    return true;
}

// The first group is never touched. With three groups and a preset of two blocks, the second group
// is shown and the third hidden.
void FireKeyEdit::ShowGroups(std::size_t blockCount) {
    const bool sevenVariant = chip_.sevenVariant && *chip_.sevenVariant;
    for (int group = 1; group < chip_.groups; ++group) {
        const bool shown = !sevenVariant && static_cast<std::size_t>(group) < blockCount;
        for (int f = kCount; f < kFieldCount; ++f) {
            if (CControlUI* control = Find(GroupName(static_cast<Field>(f), group))) control->PutVisible(shown);
        }
    }
}

void FireKeyEdit::ShowBlock(int group, const FireBlock& block) {
    auto show = [&](Field field, const UiString& text) {
        if (CControlUI* edit = Find(GroupName(field, group))) edit->PutText(text);
    };
    // The adjustments are signed bytes: a stored 0xF6 shows as -10.
    show(kXAdjust, NumberText(static_cast<std::int8_t>(block.byte0)));
    show(kYAdjust, NumberText(static_cast<std::int8_t>(block.byte1)));
    if (CControlUI* swatch = Find(GroupName(kColour, group))) swatch->PutBkColor(OpaqueColour(block.values));
    // Kept for SaveBlock, which writes each value back to the byte it came from.
    FireFields& fields = fieldPositions_[static_cast<std::size_t>(group)];
    // Parsing stops at the record's block size, so bytes of the array beyond it are not taken for
    // events.
    fields = ParseFireBuffer(std::span(block.data.data(), std::min(block.data.size(), chip_.record.fireBlockDataSize)));
    // A value the buffer lacks shows nothing and is never written back.
    auto valueText = [](const std::optional<FireField>& f) { return f ? NumberText(f->value) : UiString(); };
    show(kCount, valueText(fields.count));
    show(kX, valueText(fields.x));
    show(kY, valueText(fields.y));
    show(kShootTime, valueText(fields.delay));
}

void FireKeyEdit::LoadFromData(int preset) {
    if (preset < 0 || preset >= kPresets) return;
    // Silent: showing a preset changes no flag and re-codes no button.
    if (CCheckBoxUI* box = KeepLeftBox()) box->PutChecked(chip_.keepLeft != 0, false);
    // Saving, colour picking and keep-left re-coding all act on this preset. An out-of-range
    // preset returned earlier and leaves the former selection in place.
    selectedFireKey_ = preset;
    const std::vector<int> blocks = PresetBlocks(preset);
    ShowGroups(blocks.size());
    if (BlocksPresent(blocks)) {
        for (std::size_t g = 0; g < blocks.size() && g < static_cast<std::size_t>(chip_.groups); ++g)
            ShowBlock(static_cast<int>(g), chip_.record.fireBlocks[static_cast<std::size_t>(blocks[g])]);
    }
    RequestLayout();
}

// Needs the positions that ShowBlock found for this same block. The casts store negative values as
// two's complement, so -10 becomes 0xF6 and reads back as -10.
void FireKeyEdit::SaveBlock(int group, FireBlock& block) {
    block.byte1 = static_cast<std::uint8_t>(FieldValue(kYAdjust, group));
    block.byte0 = static_cast<std::uint8_t>(FieldValue(kXAdjust, group));
    if (const CControlUI* swatch = Find(GroupName(kColour, group))) block.values = ColourParts(swatch->FetchBkColor());
    const FireFields& fields = fieldPositions_[static_cast<std::size_t>(group)];
    auto& data = block.data;
    if (fields.y) data[fields.y->position] = static_cast<std::uint8_t>(FieldValue(kY, group));
    if (fields.x) data[fields.x->position] = static_cast<std::uint8_t>(FieldValue(kX, group));
    if (fields.count) data[fields.count->position] = static_cast<std::uint8_t>(FieldValue(kCount, group));
    if (fields.delay) {
        const int time = FieldValue(kShootTime, group);
        // High byte first, as ParseFireBuffer reads it: 300 is stored as 1 and 44, and 1 * 256 +
        // 44 gives 300 again.
        data[fields.delay->position] = static_cast<std::uint8_t>(time >> 8);
        data[fields.delay->position + 1] = static_cast<std::uint8_t>(time & 0xFF);
    }
}

void FireKeyEdit::SaveToData() {
    // The flag is taken over even when no preset is selected or its blocks are missing; only the
    // block writes depend on those.
    if (const CCheckBoxUI* box = KeepLeftBox()) chip_.keepLeft = box->FetchChecked() ? 1 : 0;
    const int preset = selectedFireKey_;
    if (preset < 0) return;
    const std::vector<int> blocks = PresetBlocks(preset);
    if (!BlocksPresent(blocks)) return;
    for (std::size_t g = 0; g < blocks.size() && g < static_cast<std::size_t>(chip_.groups); ++g) {
        SaveBlock(static_cast<int>(g), chip_.record.fireBlocks[static_cast<std::size_t>(blocks[g])]);
        // Each block goes to the device right after its record is updated.
        chip_.access.WriteFireBlock(blocks[g]);
    }
}

void FireKeyEdit::PickFireColor(int group) {
    const int preset = selectedFireKey_;
    if (preset < 0 || group < 0 || group >= chip_.groups) return;
    const std::vector<int> blocks = PresetBlocks(preset);
    if (static_cast<std::size_t>(group) >= blocks.size() || !BlocksPresent(blocks)) return;
    const std::size_t block = static_cast<std::size_t>(blocks[static_cast<std::size_t>(group)]);
    DWORD colour = OpaqueColour(chip_.record.fireBlocks[block].values);
    if (!(new ColorPicker(owner_))->PickColor(colour)) return;
    // The picker ran a modal loop: a reload may be refilling the fire blocks.
    if (MainFrameWorkerServes(owner_, kAllPages) || !BlocksPresent(blocks)) return;
    // The colour reaches the block by way of the swatch: SaveBlock reads the swatch's background,
    // so it has to be painted before the save.
    if (CControlUI* swatch = Find(GroupName(kColour, group))) swatch->PutBkColor(colour);
    SaveToData();
}

// Works out a replacement for a value outside its range, or none when the value may stand, and
// hands either result to ReplaceOrSave. Colour fields leave through the default case without a
// save.
void FireKeyEdit::ApplyLimits(int group, Field field, CControlUI* edit) {
    const int v = DecimalTextValue(edit->FetchText());
    std::optional<int> replacement;
    switch (field) {
    case kCount:
        // Counts below 0 are held at 0 rather than wrapping to 255 and below.
        if (v > 255) replacement = 255;
        else if (v < 0) replacement = 0;
        break;
    case kX:
    case kY: {
        // The value and its adjustment together may not exceed 127: with an adjustment of 50, an X
        // of 100 is replaced by 77.
        const int adjustment = FieldValue(field == kX ? kXAdjust : kYAdjust, group);
        if (v < -128) replacement = -128;
        else if (v > 127) replacement = 127;
        else if (v + adjustment > 127) replacement = 127 - adjustment;
        break;
    }
    case kXAdjust:
    case kYAdjust: {
        // The same limit from the other side: here the adjustment gives way and the value stays.
        const int value = FieldValue(field == kXAdjust ? kX : kY, group);
        if (v > 127) replacement = 127;
        else if (v < -128) replacement = -128;
        else if (v + value > 127) replacement = 127 - value;
        break;
    }
    case kShootTime:
        // The accepted range is 1 to 65534, which fits the two bytes that SaveBlock writes.
        if (v <= 0) replacement = 1;
        else if (v >= 65535) replacement = 65534;
        break;
    default:
        return;
    }
    ReplaceOrSave(edit, replacement);
}

// Stores the flag, then rewrites the matching fire-macro buttons of table 1 in the record and on
// the device. With preset 3 the second code byte becomes 3 + 16 = 19 when ticked and 3 when not.
void FireKeyEdit::KeepLeftChanged() {
    const CCheckBoxUI* box = KeepLeftBox();
    if (!box) return;
    const bool ticked = box->FetchChecked();
    chip_.keepLeft = ticked ? 1 : 0;
    const int preset = selectedFireKey_;
    std::vector<ButtonEntry421x>& table = chip_.record.buttonTables[1];
    for (std::size_t i = 0; i < table.size(); ++i) {
        ButtonCode421x& code = table[i].code;
        // The mask drops the keep-left bit, so a button matches its preset whether it now holds 3
        // or 19. A negative preset matches no button.
        if (code[0] != kFireMacroType || (code[1] & 0x0F) != preset) continue;
        code[1] = static_cast<std::uint8_t>(ticked ? preset + kKeepLeftBit : preset);
        chip_.access.WriteButton(1, static_cast<int>(i));
    }
}

void FireKeyEdit::ReceiveNotification(UiNotification& notification) {
    CControlUI* sender = notification.sender;
    if (!sender) return;
    const UiString& name = sender->FetchName();
    const UiString& type = notification.type;
    if (chip_.traceNotices)
        OutputDebugStringW((name + L"----FireKeyEdit_" + chip_.suffix + L"----" + type + L";\n").c_str());
    if (UiEqualsNoCase(type, L"click")) {
        TakeClick(name);
        return;
    }
    if (UiEqualsNoCase(type, L"textchanged")) {
        int group = 0;
        Field field = kCount;
        // Names that are no field of this panel are ignored, and a swatch has no number to limit.
        if (FindField(name, group, field) && field != kColour) ApplyLimits(group, field, sender);
        return;
    }
    // On chips without this flag a tick changes nothing at once; SaveToData picks it up from the
    // box.
    if (chip_.keepLeftRecodesButtons && UiEqualsNoCase(type, L"selectchanged") &&
        sender == KeepLeftBox()) {
        KeepLeftChanged();
    }
}
