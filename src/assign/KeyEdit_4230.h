#pragma once
// The button editor of the 4230 mouse.
#include "assign/KeyEdit421x.h"

class KeyEdit_4230 final : public KeyEdit421x {
public:
    KeyEdit_4230(CWindowWnd& owner, const ButtonEntry421x& entry, const KeyEditSettings421x& settings)
        : KeyEdit421x(owner, kKeyEdit4230, entry, settings, CurrentKeyEditWindow) {}

    // The 4230 editor constructed last, none once it is gone; the key capture reports to it.
    static inline KeyEditWindow* CurrentKeyEditWindow = nullptr;
};
