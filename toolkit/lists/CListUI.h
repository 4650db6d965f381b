#pragma once
// A list of rows: picking by mouse and keyboard, "itemclick"/"itemselect"/"menu", a vertical scroll bar.
#include "toolkit/core/CContainerUI.h"
#include "toolkit/lists/CListContainerElementUI.h"
#include "toolkit/lists/CListElementUI.h"
#include "toolkit/lists/CListLabelElementUI.h"
#include "toolkit/lists/UiRowOwner.h"

// Rows are the items implementing IListItemUI; the container members renumber them and keep the pick
// (UiRowOwnerOf), rows with FetchVisible() false take no space.
class CListUI : public UiRowOwnerOf<CVerticalLayoutUI, IListUI> {
public:
    CListUI();

    const wchar_t* KindName() const override;
    void* AsInterface(const wchar_t* name) override;

    void PutItemShowHtml(bool show);
    bool FetchItemShowHtml() const { return look_.showHtml; }
    // Scrolls the least needed to bring row `index` into view.
    void EnsureVisible(int index);

    bool TakesFocus() const override { return true; }
    bool TakesClicks() const override { return true; }
    // Keys move the pick, a right release raises "menu", the rest is the container's (wheel, scroll bar).
    void ProcessEvent(UiEvent& event) override;

protected:
    bool AcceptsItem(CControlUI* control) const override;
    SIZE ArrangeChildren(const RECT& inner) override;
    void OnPickMoved() override;

private:
    // The row a navigation key leads to from the pick; -1 when none.
    int RowForKey(wchar_t key) const;
};
