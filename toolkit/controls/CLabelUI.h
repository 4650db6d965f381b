#pragma once
// Text controls: a one-line label and its word-wrapping sibling.
#include "toolkit/core/CControlUI.h"

// One line of text in the control's font and colours, aligned by `align`/`valign`; markup with `showhtml`.
class CLabelUI : public CControlUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

protected:
    void PaintText(HDC dc) override;
    // Colour of the text in the control's current state.
    virtual DWORD StateTextColor() const;
    // DrawTextW line flags: one line here, word-wrapped in CTextUI.
    virtual UINT LineFormat() const;
};

// Word-wrapped text.
class CTextUI : public CLabelUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

protected:
    UINT LineFormat() const override;
};
