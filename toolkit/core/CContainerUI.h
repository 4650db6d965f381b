#pragma once
// Containers: the plain stacking container, vertical and horizontal layouts, the tab layout.
#include <vector>

#include "toolkit/core/CControlUI.h"

class CContainerUI : public CControlUI, public IContainerUI {
public:
    CContainerUI() = default;
    ~CContainerUI() override;

    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    CControlUI* ItemAt(int index) const override;
    int ItemIndexOf(CControlUI* control) const override;
    int ItemCount() const override;
    bool AppendItem(CControlUI* control) override;
    bool InsertItemAt(CControlUI* control, int index) override;
    bool DeleteItem(CControlUI* control) override;
    bool DeleteItemAt(int index) override;
    void DeleteAllItems() override;

    SIZE FetchScrollPos() const { return scrollPos_; }
    SIZE FetchScrollRange() const;
    void PutScrollPos(SIZE pos, bool notify = true);
    void PutInset(const RECT& pixels);
    RECT FetchInset() const { return inset_.Px(); }
    void PutChildPadding(int pixels);
    int FetchChildPadding() const { return childPadding_.Px(); }
    void PutVScrollBar(bool enabled);

    void PutAttribute(const UiString& name, const UiString& value) override;
    void ProcessEvent(UiEvent& event) override;
    void PlaceAt(const RECT& pos) override;
    CControlUI* HitTest(POINT client) override;
    void VisitSubtree(const std::function<void(CControlUI&)>& visit) override;
    void InitialiseTree(CPaintManagerUI& manager) override;
    void ForgetChild(CControlUI* child) override;
    void Paint(HDC dc, const RECT& dirty) override;

protected:
    // Inner rectangle: position less inset (and the scroll bar when shown).
    RECT InnerRect() const;
    // Places the shown children inside `inner`; returns the content size for the scroll range.
    virtual SIZE ArrangeChildren(const RECT& inner);
    // Shown children one after another along an axis: fixed sizes kept, the rest share what remains.
    SIZE StackChildren(const RECT& inner, bool vertical);
    // Places the shown floating children; returns the other shown ones, for the layout to place.
    std::vector<CControlUI*> PlaceFloatingChildren();
    // A child's rectangle when floating, relative to this container's top-left.
    RECT FloatRectOf(CControlUI& child) const;
    // Subclasses refuse items they cannot hold.
    virtual bool AcceptsItem(CControlUI*) const { return true; }
    void PaintScrollBar(HDC dc);
    // Paints the shown children, floating or laid out, that reach `clip`, clipped to it.
    void PaintChildren(HDC dc, const RECT& clip, bool floating);

    std::vector<CControlUI*> items_;
    SIZE scrollPos_{};
    SIZE contentSize_{};

private:
    bool AdoptItem(CControlUI* control, int index);
    RECT ScrollBarRect() const;
    bool OnScrollBarEvent(UiEvent& event);

    UiDimRect inset_;
    UiDim childPadding_;
    bool vScrollBar_ = false;
    bool barShown_ = false;
    bool draggingThumb_ = false;
    int dragStartY_ = 0, dragStartPos_ = 0;
};

class CVerticalLayoutUI : public CContainerUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

protected:
    SIZE ArrangeChildren(const RECT& inner) override;
};

class CHorizontalLayoutUI : public CContainerUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

protected:
    SIZE ArrangeChildren(const RECT& inner) override;
};

class CTabLayoutUI : public CContainerUI {
public:
    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;
    // Shows item `index` only (own visible flags); raises nothing.
    bool SelectItem(int index);
    int FetchCurSel() const { return curSel_; }
    void PutAttribute(const UiString& name, const UiString& value) override;

protected:
    void OnAttached() override;

private:
    int curSel_ = -1;
    int selectedId_ = 0;
};
