#pragma once
// A 421x page's controls looked up by name pattern: "@" is the chip suffix and "#" a number, as in
// "result_fire_count#_@".
#include "pages/mouse421x/PageLayoutValues.h"
#include "toolkit/UiToolkit.h"

class PageControls421x {
public:
    PageControls421x(CPaintManagerUI& manager, const wchar_t* suffix) : manager_(manager), suffix_(suffix) {}

    UiString Name(const wchar_t* pattern, int n = 0) const { return ChipControlName(pattern, suffix_, n); }
    CControlUI* Find(const wchar_t* pattern, int n = 0) const { return manager_.LookupControlByName(Name(pattern, n)); }
    template <class T>
    T* As(const wchar_t* kind, const wchar_t* pattern, int n = 0) const {
        CControlUI* control = Find(pattern, n);
        return control ? static_cast<T*>(control->AsInterface(kind)) : nullptr;
    }
    bool Is(const UiString& name, const wchar_t* pattern, int n = 0) const { return UiEqualsNoCase(name, Name(pattern, n)); }
    // n when `name` is `pattern` for some n in 1..count, else 0.
    int IndexOf(const UiString& name, const wchar_t* pattern, int count) const {
        for (int n = 1; n <= count; ++n) {
            if (Is(name, pattern, n)) return n;
        }
        return 0;
    }
    CPaintManagerUI& Manager() const { return manager_; }

private:
    CPaintManagerUI& manager_;
    const wchar_t* suffix_;
};

// How a page group asks for one of the page's write commands ("WRITE_@DATA" with the code).
using RaiseCommand421x = std::function<void(int code)>;
