#pragma once
// How the keyboard page shows its key buttons: a key that does what it did from the factory has
// the normal cap, a changed one the highlighted cap; the spacebar code has caps of its own.
#include <vector>

#include "core/data/KeyTable.h"
#include "toolkit/UiToolkit.h"

// The normal image of a key button for its record.
const UiString& KeyButtonImage(const KeyRecord& record);

// The key buttons of "key_button_container" in key order, with the image each shows.
class KeyButtonImages {
public:
    // Takes the container's buttons; button k is "KB_%02X" of k.
    void Take(CContainerUI& keyButtons);
    int Count() const { return static_cast<int>(keys_.size()); }
    // Gives each button the image of its record in `keys`; only buttons whose image changes are set.
    void Show(const KeyTable& keys);

private:
    struct Key {
        CButtonUI* button;
        const UiString* image;   // the image set last, none before the first Show
    };
    std::vector<Key> keys_;
};
