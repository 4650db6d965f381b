#include "pages/keyboard/KeyButtonImages.h"

namespace {

constexpr std::uint32_t kSpacebarCode = 44;

const UiString& CapImage(bool spacebar, bool changed) {
    static const UiString kImages[2][2] = {
        {L"file='Image\\key_normal.png' corner='8,8,8,8'", L"file='Image\\key_change.png' corner='8,8,8,8'"},
        {L"file='Image\\key_normal_Spacebar.png' corner='8,8,8,8'",
         L"file='Image\\key_change_Spacebar.png' corner='8,8,8,8'"},
    };
    return kImages[spacebar][changed];
}

}  // namespace

const UiString& KeyButtonImage(const KeyRecord& record) {
    if (record.currentValue == kSpacebarCode) return CapImage(true, record.defaultCode != kSpacebarCode);
    return CapImage(false, record.currentValue != record.defaultCode);
}

void KeyButtonImages::Take(CContainerUI& keyButtons) {
    keys_.clear();
    for (int k = 0; k < keyButtons.ItemCount(); ++k) {
        CControlUI* control = keyButtons.ItemAt(k);
        keys_.push_back({static_cast<CButtonUI*>(control->AsInterface(L"ButtonUI")), nullptr});
    }
}

void KeyButtonImages::Show(const KeyTable& keys) {
    for (std::size_t k = 0; k < keys_.size(); ++k) {
        const KeyRecord* record = keys.KeyAt(k);
        Key& key = keys_[k];
        if (!record || !key.button) continue;
        const UiString& image = KeyButtonImage(*record);
        if (key.image == &image) continue;
        key.button->PutNormalImage(image);
        key.image = &image;
    }
}
