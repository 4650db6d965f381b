#pragma once
// The button editor of the 4219 mouse.
#include "assign/KeyEdit421x.h"

class KeyEdit_4219 final : public KeyEdit421x {
public:
    KeyEdit_4219(CWindowWnd& owner, const ButtonEntry421x& entry, const KeyEditSettings421x& settings)
        : KeyEdit421x(owner, kKeyEdit4219, entry, settings, CurrentKeyEditWindow) {}

    // The 4219 editor constructed last, none once it is gone; the key capture reports to it.
    static inline KeyEditWindow* CurrentKeyEditWindow = nullptr;
};
