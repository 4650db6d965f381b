#pragma once
// A one-line text entry. While it has the focus a native EDIT child covers it; every change of the text
// then raises "textchanged" at once, after the optional signed-number check.
#include "toolkit/controls/CLabelUI.h"

class CEditUI : public CLabelUI {
public:
    CEditUI();
    ~CEditUI() override;

    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    // While being edited also writes the native edit, whose change raises "textchanged"; else silent.
    void PutText(const UiString& text) override;

    void PutMaxChars(UINT count);
    // Digits only (the native ES_NUMBER style: no minus sign).
    void PutNumberOnly(bool numberOnly);
    void SetUserNumberOnly(bool on) { userNumberOnly_ = on; }
    bool IsUserNumberOnly() const { return userNumberOnly_; }
    // True with the flag off; else true exactly for a non-empty "-"/digit followed by digits.
    bool IsSignedNumberText(int n, const wchar_t* chars) const;
    void PutReadOnly(bool readOnly);
    HWND NativeEditWindow() const { return native_; }

    bool TakesFocus() const override { return true; }
    bool TakesClicks() const override { return true; }
    void PutAttribute(const UiString& name, const UiString& value) override;
    void ProcessEvent(UiEvent& event) override;
    void PlaceAt(const RECT& pos) override;

private:
    static LRESULT CALLBACK HostProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
    static LRESULT CALLBACK NativeProc(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);

    void BeginEditing();
    void EndEditing();
    // Lets go of the native edit, destroyed or being destroyed.
    void ForgetNative();
    void OnNativeTextChanged();
    RECT NativeRect() const;
    DWORD NativeStyle() const;

    HWND native_ = nullptr;
    HWND host_ = nullptr;
    HBRUSH backBrush_ = nullptr;
    bool nativeReady_ = false;   // the native edit holds the text; changes from now on are the user's
    UINT maxChars_ = 255;        // the usual Win32 default for a one-line entry
    bool numberOnly_ = false, userNumberOnly_ = false, readOnly_ = false;
};
