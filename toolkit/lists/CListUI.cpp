#include "toolkit/lists/CListUI.h"

#include <algorithm>

CListUI::CListUI() { PutVScrollBar(true); }

const wchar_t* CListUI::KindName() const { return L"ListUI"; }

void* CListUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"ListUI")) return static_cast<CListUI*>(this);
    if (UiEqualsNoCase(name, L"IList")) return static_cast<IListUI*>(this);
    if (UiEqualsNoCase(name, L"IListOwner")) return static_cast<IListOwnerUI*>(this);
    return CVerticalLayoutUI::AsInterface(name);
}

bool CListUI::AcceptsItem(CControlUI* control) const { return UiListItemOf(control) != nullptr; }

void CListUI::OnPickMoved() {
    if (PickedIndex() >= 0) EnsureVisible(PickedIndex());
}

void CListUI::PutItemShowHtml(bool show) {
    look_.showHtml = show;
    Invalidate();
}

void CListUI::EnsureVisible(int index) {
    CControlUI* row = ItemAt(index);
    if (!row || !row->FetchVisible()) return;
    const RECT rc = row->FetchPos();
    const RECT inner = InnerRect();
    SIZE pos = FetchScrollPos();
    if (rc.top < inner.top) {
        pos.cy -= inner.top - rc.top;
    } else if (rc.bottom > inner.bottom) {
        pos.cy += std::min(rc.bottom - inner.bottom, rc.top - inner.top);
    } else {
        return;
    }
    PutScrollPos(pos, false);
}

SIZE CListUI::ArrangeChildren(const RECT& inner) {
    const int top = inner.top - scrollPos_.cy;
    int y = top;
    for (CControlUI* row : items_) {
        if (!row->FetchVisible()) continue;
        const int height = ItemRowHeight(row);
        row->PlaceAt({inner.left - scrollPos_.cx, y, inner.right, y + height});
        y += height;
    }
    return {inner.right - inner.left, y - top};
}

int CListUI::RowForKey(wchar_t key) const {
    const int count = ItemCount();
    const RECT inner = InnerRect();
    const int page = std::max(1, static_cast<int>(inner.bottom - inner.top) / std::max(1, FetchItemHeight()));
    const int picked = PickedIndex();
    switch (key) {
    case VK_UP: return UiNextPickableRow(items_, picked < 0 ? count : picked, -1);
    case VK_DOWN: return UiNextPickableRow(items_, picked, +1);
    case VK_HOME: return UiNextPickableRow(items_, -1, +1);
    case VK_END: return UiNextPickableRow(items_, count, -1);
    case VK_PRIOR:
    case VK_NEXT: {
        const int step = key == VK_PRIOR ? -1 : +1;
        int target = picked < 0 ? UiNextPickableRow(items_, -1, +1) : picked;
        for (int moved = 0, next; moved < page && (next = UiNextPickableRow(items_, target, step)) >= 0; ++moved) {
            target = next;
        }
        return target;
    }
    default: return -1;
    }
}

void CListUI::ProcessEvent(UiEvent& event) {
    if (event.type == UiEventKeyDown) {
        const int target = RowForKey(event.key);
        if (target >= 0) {
            PickItem(target);
            return;
        }
    } else if (event.type == UiEventRightButtonUp) {
        if (FetchManager()) FetchManager()->RaiseNotify(this, L"menu");
        return;
    }
    CVerticalLayoutUI::ProcessEvent(event);
}
