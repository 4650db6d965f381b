#pragma once
// Minimal owner of a COM interface pointer (releases on destruction).
#include <unknwn.h>

template <class T>
class UiComPtr {
public:
    UiComPtr() = default;
    explicit UiComPtr(T* p) : p_(p) {}
    ~UiComPtr() { Reset(); }
    UiComPtr(const UiComPtr&) = delete;
    UiComPtr& operator=(const UiComPtr&) = delete;

    void Reset() {
        if (p_) p_->Release();
        p_ = nullptr;
    }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // Address for an out-parameter; releases what was held.
    T** Out() {
        Reset();
        return &p_;
    }

private:
    T* p_ = nullptr;
};
