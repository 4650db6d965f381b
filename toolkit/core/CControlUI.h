#pragma once
// The base of every control: identity, flags, geometry, look, events and the paint steps.
#include <functional>
#include <vector>

#include <windows.h>

#include "toolkit/core/UiDim.h"
#include "toolkit/core/UiTypes.h"
#include "toolkit/resources/UiString.h"

class CControlUI {
public:
    CControlUI();
    virtual ~CControlUI();
    CControlUI(const CControlUI&) = delete;
    CControlUI& operator=(const CControlUI&) = delete;

    // Class text: the class name without its leading 'C'.
    virtual const wchar_t* KindName() const;
    // `this` as the class or interface named (own class, a base, "IContainer", "IListOwner", "IList",
    // "IListItem"); none otherwise. Overrides answer their own names and call the base for the rest.
    virtual void* AsInterface(const wchar_t* name);

    void PutName(const UiString& name);
    const UiString& FetchName() const { return name_; }
    CControlUI* FetchParent() const { return parent_; }
    CPaintManagerUI* FetchManager() const { return manager_; }

    virtual void PutText(const UiString& text);
    virtual UiString FetchText() const;
    // The text as drawn: the window's text query first, then the language rule.
    virtual UiString ResolvedText() const;

    void PutUserData(const UiString& data) { userData_ = data; }
    const UiString& FetchUserData() const { return userData_; }
    void PutTag(UINT_PTR tag) { tag_ = tag; }
    UINT_PTR FetchTag() const { return tag_; }

    virtual void PutEnabled(bool enabled);
    bool FetchEnabled() const { return enabled_; }
    bool FetchEffectivelyEnabled() const;

    virtual void PutVisible(bool visible);
    virtual void PutInternalVisible(bool visible);
    bool FetchVisible() const { return visible_ && internalVisible_; }
    bool FetchShown() const;

    void PutMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    bool FetchMouseEnabled() const { return mouseEnabled_; }

    bool TakeFocus();
    bool HasFocus() const;
    // Whether a press gives this control the focus.
    virtual bool TakesFocus() const { return false; }
    // Whether the control reacts to clicks (the caption band gives way to it).
    virtual bool TakesClicks() const { return false; }

    void PutBkColor(DWORD argb);
    DWORD FetchBkColor() const { return bkColor_[0]; }
    void PutBkColor2(DWORD argb);
    DWORD FetchBkColor2() const { return bkColor_[1]; }
    void PutBkColor3(DWORD argb);
    DWORD FetchBkColor3() const { return bkColor_[2]; }
    void PutGradientHorizontal(bool horizontal);
    void PutBkImage(const UiString& description);
    const UiString& FetchBkImage() const { return bkImage_; }
    void PutBorderColor(DWORD argb);
    DWORD FetchBorderColor() const { return borderColor_; }
    void PutBorderSize(int pixels);
    int FetchBorderSize() const { return borderSize_.Px(); }

    // Text look (drawn by the text-showing controls).
    void PutFont(int index);
    int FetchFont() const { return font_; }
    void PutTextColor(DWORD argb);
    DWORD FetchTextColor() const { return textColor_; }
    void PutDisabledTextColor(DWORD argb);
    DWORD FetchDisabledTextColor() const { return disabledTextColor_; }
    void PutShowHtml(bool show);
    bool FetchShowHtml() const { return showHtml_; }
    // DT_LEFT/DT_CENTER/DT_RIGHT combined with DT_TOP/DT_VCENTER/DT_BOTTOM.
    void PutTextAlign(UINT dtFlags);
    UINT FetchTextAlign() const { return textAlign_; }
    void PutTextPadding(const RECT& pixels);
    RECT FetchTextPadding() const { return textPadding_.Px(); }

    // Position rectangle in client pixels (the layout is brought up to date first).
    RECT FetchPos() const;
    int FetchFixedWidth() const { return fixedWidth_.Px(); }
    int FetchFixedHeight() const { return fixedHeight_.Px(); }
    void PutFixedWidth(int pixels);
    void PutFixedHeight(int pixels);
    // Floats the control at a rectangle relative to the parent's top-left.
    void PutFloatPos(const RECT& pixels);
    bool IsFloating() const { return floating_; }
    RECT FetchFloatPos() const { return floatPos_.Px(); }
    void PutPadding(const RECT& pixels);
    RECT FetchPadding() const { return padding_.Px(); }

    virtual void PutAttribute(const UiString& name, const UiString& value);
    void ApplyAttributeList(const UiString& list);

    void RequestLayout();
    void Invalidate();

    virtual void InitialisationHook() {}
    // Run when a layout has made the control (a custom tag), before the rest of the layout is built: a control
    // that builds a layout of its own at initialisation names it here for reading ahead (UiLayoutBuilder::Prefetch).
    virtual void MadeByLayoutHook() {}
    // Run once, UI thread, the first time the control and every ancestor are visible after it asked for it
    // with its manager's AwaitFirstShow: a part of a window that stays hidden builds its content only then.
    virtual void FirstShownHook() {}
    virtual void ProcessEvent(UiEvent& event);

    void AddEventDelegate(std::function<bool(UiEvent&)> delegate);
    void AddNotifyDelegate(std::function<void(UiNotification&)> delegate);

    // --- protocol between the toolkit's parts ---

    // Event delegates first (false stops), then ProcessEvent.
    void DispatchEvent(UiEvent& event);
    void RunNotifyDelegates(UiNotification& notification);
    // Size wanted inside `available` (pixels); 0 in a dimension = takes what the layout gives.
    virtual SIZE MeasureWanted(SIZE available);
    // Layout sets the position; containers place their children here.
    virtual void PlaceAt(const RECT& pos);
    // Deepest shown, mouse-enabled control under the point (not checked for enabled).
    virtual CControlUI* HitTest(POINT client);
    // This control and, for containers, every descendant, pre-order.
    virtual void VisitSubtree(const std::function<void(CControlUI&)>& visit);
    // Gets the manager, registers the name, runs OnAttached and InitialisationHook, once; containers recurse.
    virtual void InitialiseTree(CPaintManagerUI& manager);
    bool IsInitialised() const { return initialised_; }
    // Removed from its tree and waiting to be deleted: it takes no more events, timers or notifications.
    bool IsRemoved() const { return removed_; }
    void PutParent(CControlUI* parent) { parent_ = parent; }
    // A child is being destroyed directly: forget it without deleting it.
    virtual void ForgetChild(CControlUI*) {}

    virtual void Paint(HDC dc, const RECT& dirty);
    // The visible part of the control: its position clipped by every ancestor's.
    RECT VisibleRect() const;
    HFONT FontHandle() const;
    // Draws `text` (resolved) with this control's font, alignment and markup flag.
    void DrawTextIn(HDC dc, const RECT& rect, const UiString& text, DWORD argb, UINT dtFormat) const;
    // Draws an image description into `dest` with the manager's resource path and scale.
    bool DrawImage(HDC dc, const UiString& description, const RECT& dest) const;
    const RECT& PosNoLayout() const { return pos_; }

protected:
    virtual void OnAttached() {}
    virtual void PaintBackground(HDC dc);
    virtual void PaintImages(HDC dc);
    virtual void PaintText(HDC dc);
    virtual void PaintBorder(HDC dc);
    // Position less the text padding.
    RECT TextRect() const;

    RECT pos_{};

private:
    friend class CPaintManagerUI;
    template <class T, class V>
    void SetAndRedraw(T& field, const V& value) {
        field = value;
        Invalidate();
    }
    void ChangeVisibility(bool& flag, bool visible);
    void ApplyColour(const UiString& name, const UiString& value, DWORD& target);

    UiString name_, text_, userData_, bkImage_;
    UINT_PTR tag_ = 0;
    CPaintManagerUI* manager_ = nullptr;
    CControlUI* parent_ = nullptr;
    bool initialised_ = false;
    bool removed_ = false;
    bool enabled_ = true, visible_ = true, internalVisible_ = true, mouseEnabled_ = true;
    bool floating_ = false, gradientHorizontal_ = false, showHtml_ = false;
    DWORD bkColor_[3]{};
    DWORD borderColor_ = 0;
    UiDim borderSize_, fixedWidth_, fixedHeight_;
    UiDimRect floatPos_, padding_, textPadding_;
    int font_ = -1;
    DWORD textColor_ = 0xFF000000, disabledTextColor_ = 0xFFA0A0A0;
    UINT textAlign_ = DT_LEFT | DT_VCENTER;
    std::vector<std::function<bool(UiEvent&)>> eventDelegates_;
    std::vector<std::function<void(UiNotification&)>> notifyDelegates_;
};
