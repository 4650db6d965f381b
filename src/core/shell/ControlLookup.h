#pragma once
// A control of the window looked up by name and seen as the class or interface it must be.
#include "toolkit/UiToolkit.h"

template <class T>
T* LookupAs(const CPaintManagerUI& manager, const wchar_t* name, const wchar_t* kind) {
    CControlUI* control = manager.LookupControlByName(name);
    return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
}
