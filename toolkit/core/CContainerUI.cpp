#include "toolkit/core/CContainerUI.h"

#include <algorithm>

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiDrawing.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"

namespace {

constexpr int kWheelStepUnits = 30;
constexpr int kScrollBarUnits = 8;

}  // namespace

CContainerUI::~CContainerUI() {
    std::vector<CControlUI*> items;
    items.swap(items_);
    for (CControlUI* item : items) {
        item->PutParent(nullptr);
        delete item;
    }
}

const wchar_t* CContainerUI::KindName() const { return L"ContainerUI"; }

void* CContainerUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"ContainerUI")) return static_cast<CContainerUI*>(this);
    if (UiEqualsNoCase(name, L"IContainer")) return static_cast<IContainerUI*>(this);
    return CControlUI::AsInterface(name);
}

CControlUI* CContainerUI::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[index];
}

int CContainerUI::ItemIndexOf(CControlUI* control) const {
    const auto it = std::find(items_.begin(), items_.end(), control);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

int CContainerUI::ItemCount() const { return static_cast<int>(items_.size()); }

bool CContainerUI::AppendItem(CControlUI* control) { return AdoptItem(control, ItemCount()); }

bool CContainerUI::InsertItemAt(CControlUI* control, int index) { return AdoptItem(control, index); }

bool CContainerUI::AdoptItem(CControlUI* control, int index) {
    if (!control || control == this || control->FetchParent() || index < 0 || index > ItemCount() ||
        !AcceptsItem(control)) {
        return false;
    }
    items_.insert(items_.begin() + index, control);
    control->PutParent(this);
    if (IsInitialised() && FetchManager()) control->InitialiseTree(*FetchManager());
    RequestLayout();
    return true;
}

bool CContainerUI::DeleteItem(CControlUI* control) {
    const int index = ItemIndexOf(control);
    return index >= 0 && DeleteItemAt(index);
}

bool CContainerUI::DeleteItemAt(int index) {
    CControlUI* item = ItemAt(index);
    if (!item) return false;
    items_.erase(items_.begin() + index);
    item->PutParent(nullptr);
    CPaintManagerUI::DeleteControlWhenSafe(item);
    RequestLayout();
    return true;
}

void CContainerUI::DeleteAllItems() {
    std::vector<CControlUI*> items;
    items.swap(items_);
    for (CControlUI* item : items) {
        item->PutParent(nullptr);
        CPaintManagerUI::DeleteControlWhenSafe(item);
    }
    scrollPos_ = {};
    RequestLayout();
}

void CContainerUI::ForgetChild(CControlUI* child) {
    const auto it = std::find(items_.begin(), items_.end(), child);
    if (it == items_.end()) return;
    items_.erase(it);
    RequestLayout();
}

SIZE CContainerUI::FetchScrollRange() const {
    FetchPos();
    const RECT inner = InnerRect();
    return {std::max<LONG>(0, contentSize_.cx - (inner.right - inner.left)),
            std::max<LONG>(0, contentSize_.cy - (inner.bottom - inner.top))};
}

void CContainerUI::PutScrollPos(SIZE pos, bool notify) {
    const SIZE range = FetchScrollRange();
    pos.cx = std::clamp<LONG>(pos.cx, 0, range.cx);
    pos.cy = std::clamp<LONG>(pos.cy, 0, range.cy);
    if (pos.cx != scrollPos_.cx || pos.cy != scrollPos_.cy) {
        scrollPos_ = pos;
        RequestLayout();
        Invalidate();
    }
    if (notify && FetchManager()) FetchManager()->RaiseNotify(this, L"scroll");
}

void CContainerUI::PutInset(const RECT& pixels) {
    inset_ = UiDimRect::FromPixels(pixels);
    RequestLayout();
}

void CContainerUI::PutChildPadding(int pixels) {
    childPadding_ = UiDim::FromPixels(pixels);
    RequestLayout();
}

void CContainerUI::PutVScrollBar(bool enabled) {
    vScrollBar_ = enabled;
    RequestLayout();
}

void CContainerUI::PutAttribute(const UiString& name, const UiString& value) {
    if (UiEqualsNoCase(name, L"inset")) {
        int v[4];
        if (UiParseInts(value, v, 4)) {
            inset_ = UiDimRect::FromLayout({v[0], v[1], v[2], v[3]});
            RequestLayout();
        } else {
            UiTrace(L"bad value for attribute 'inset': '" + value + L"'");
        }
    } else if (UiEqualsNoCase(name, L"childpadding")) {
        int n = 0;
        if (UiParseInt(value, n)) {
            childPadding_ = UiDim::FromLayout(n);
            RequestLayout();
        } else {
            UiTrace(L"bad value for attribute 'childpadding': '" + value + L"'");
        }
    } else if (UiEqualsNoCase(name, L"vscrollbar")) {
        PutVScrollBar(UiParseBool(value));
    } else {
        CControlUI::PutAttribute(name, value);
    }
}

void CContainerUI::ProcessEvent(UiEvent& event) {
    if (OnScrollBarEvent(event)) return;
    if (event.type == UiEventScrollWheel && FetchScrollRange().cy > 0) {
        const int step = UiScale(kWheelStepUnits);
        SIZE pos = scrollPos_;
        pos.cy += LOWORD(event.wParam) == 0 ? -step : step;
        PutScrollPos(pos, true);
        return;
    }
    CControlUI::ProcessEvent(event);
}

bool CContainerUI::OnScrollBarEvent(UiEvent& event) {
    if (!barShown_) return false;
    const RECT bar = ScrollBarRect();
    const SIZE range = FetchScrollRange();
    const int page = bar.bottom - bar.top;
    if (event.type == UiEventButtonDown && PtInRect(&bar, event.ptMouse)) {
        const RECT thumb = UiVScrollThumbRect(bar, scrollPos_.cy, range.cy, page);
        if (PtInRect(&thumb, event.ptMouse)) {
            draggingThumb_ = true;
            dragStartY_ = event.ptMouse.y;
            dragStartPos_ = scrollPos_.cy;
        } else {
            const int delta = event.ptMouse.y < thumb.top ? -page : page;
            PutScrollPos({scrollPos_.cx, scrollPos_.cy + delta}, true);
        }
        return true;
    }
    if (event.type == UiEventMouseMove && draggingThumb_) {
        const RECT thumb = UiVScrollThumbRect(bar, dragStartPos_, range.cy, page);
        const int travel = page - (thumb.bottom - thumb.top);
        if (travel > 0) {
            const int pos = dragStartPos_ + MulDiv(event.ptMouse.y - dragStartY_, range.cy, travel);
            PutScrollPos({scrollPos_.cx, pos}, true);
        }
        return true;
    }
    if (event.type == UiEventButtonUp && draggingThumb_) {
        draggingThumb_ = false;
        return true;
    }
    return false;
}

RECT CContainerUI::InnerRect() const {
    const RECT inset = inset_.Px();
    RECT inner{pos_.left + inset.left, pos_.top + inset.top, pos_.right - inset.right, pos_.bottom - inset.bottom};
    if (barShown_) inner.right -= UiScale(kScrollBarUnits);
    if (inner.right < inner.left) inner.right = inner.left;
    if (inner.bottom < inner.top) inner.bottom = inner.top;
    return inner;
}

RECT CContainerUI::ScrollBarRect() const {
    const RECT inset = inset_.Px();
    const int right = pos_.right - inset.right;
    return {right - UiScale(kScrollBarUnits), pos_.top + inset.top, right, pos_.bottom - inset.bottom};
}

RECT CContainerUI::FloatRectOf(CControlUI& child) const {
    const RECT fp = child.FetchFloatPos();
    return {pos_.left + fp.left, pos_.top + fp.top, pos_.left + fp.right, pos_.top + fp.bottom};
}

void CContainerUI::PlaceAt(const RECT& pos) {
    CControlUI::PlaceAt(pos);
    barShown_ = false;
    RECT inner = InnerRect();
    contentSize_ = ArrangeChildren(inner);
    if (vScrollBar_ && contentSize_.cy > inner.bottom - inner.top) {
        barShown_ = true;
        inner = InnerRect();
        contentSize_ = ArrangeChildren(inner);
    }
    const LONG maxY = std::max<LONG>(0, contentSize_.cy - (inner.bottom - inner.top));
    const LONG maxX = std::max<LONG>(0, contentSize_.cx - (inner.right - inner.left));
    if (scrollPos_.cy > maxY || scrollPos_.cx > maxX) {
        scrollPos_ = {std::min(scrollPos_.cx, maxX), std::min(scrollPos_.cy, maxY)};
        contentSize_ = ArrangeChildren(inner);
    }
}

std::vector<CControlUI*> CContainerUI::PlaceFloatingChildren() {
    std::vector<CControlUI*> placed;
    for (CControlUI* child : items_) {
        if (!child->FetchVisible()) continue;
        if (child->IsFloating()) {
            child->PlaceAt(FloatRectOf(*child));
        } else {
            placed.push_back(child);
        }
    }
    return placed;
}

SIZE CContainerUI::ArrangeChildren(const RECT& inner) {
    for (CControlUI* child : PlaceFloatingChildren()) {
        const RECT pad = child->FetchPadding();
        RECT rc{inner.left + pad.left, inner.top + pad.top, inner.right - pad.right, inner.bottom - pad.bottom};
        const SIZE wanted = child->MeasureWanted({rc.right - rc.left, rc.bottom - rc.top});
        if (wanted.cx > 0) rc.right = rc.left + wanted.cx;
        if (wanted.cy > 0) rc.bottom = rc.top + wanted.cy;
        OffsetRect(&rc, -scrollPos_.cx, -scrollPos_.cy);
        child->PlaceAt(rc);
    }
    return {inner.right - inner.left, inner.bottom - inner.top};
}

SIZE CContainerUI::StackChildren(const RECT& inner, bool vertical) {
    // Along = the stacking axis, across = the other one.
    const int innerAlong = vertical ? inner.bottom - inner.top : inner.right - inner.left;
    const int innerAcross = vertical ? inner.right - inner.left : inner.bottom - inner.top;
    const int gap = FetchChildPadding();
    struct Slot {
        CControlUI* child;
        RECT pad;
        int along, across;
    };
    std::vector<Slot> slots;
    int fixedTotal = 0, flexible = 0;
    for (CControlUI* child : PlaceFloatingChildren()) {
        const RECT pad = child->FetchPadding();
        const SIZE wanted = child->MeasureWanted({inner.right - inner.left, inner.bottom - inner.top});
        const int along = vertical ? wanted.cy : wanted.cx;
        slots.push_back({child, pad, along, vertical ? wanted.cx : wanted.cy});
        fixedTotal += (vertical ? pad.top + pad.bottom : pad.left + pad.right) + (along > 0 ? along : 0);
        if (along <= 0) ++flexible;
    }
    if (!slots.empty()) fixedTotal += gap * static_cast<int>(slots.size() - 1);
    int remaining = std::max(0, innerAlong - fixedTotal);
    int cursor = (vertical ? inner.top - scrollPos_.cy : inner.left - scrollPos_.cx);
    const int start = cursor;
    for (const Slot& s : slots) {
        int along = s.along;
        if (along <= 0) {
            along = flexible > 1 ? remaining / flexible : remaining;
            remaining -= along;
            --flexible;
        }
        const int before = vertical ? s.pad.top : s.pad.left, after = vertical ? s.pad.bottom : s.pad.right;
        const int acrossBefore = vertical ? s.pad.left : s.pad.top, acrossAfter = vertical ? s.pad.right : s.pad.bottom;
        const int size = s.across > 0 ? s.across : std::max(0, innerAcross - acrossBefore - acrossAfter);
        const int alongStart = cursor + before;
        const int acrossStart = (vertical ? inner.left - scrollPos_.cx : inner.top - scrollPos_.cy) + acrossBefore;
        cursor = alongStart + along + after + gap;
        const RECT rc = vertical ? RECT{acrossStart, alongStart, acrossStart + size, alongStart + along}
                                 : RECT{alongStart, acrossStart, alongStart + along, acrossStart + size};
        s.child->PlaceAt(rc);
    }
    const int used = slots.empty() ? 0 : cursor - gap - start;
    return vertical ? SIZE{innerAcross, used} : SIZE{used, innerAcross};
}

CControlUI* CContainerUI::HitTest(POINT client) {
    if (!FetchVisible() || !PtInRect(&pos_, client)) return nullptr;
    // Floating children lie on top, later siblings on top of earlier ones.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (!(*it)->IsFloating()) continue;
        if (CControlUI* hit = (*it)->HitTest(client)) return hit;
    }
    const RECT inner = InnerRect();
    if (PtInRect(&inner, client)) {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if ((*it)->IsFloating()) continue;
            if (CControlUI* hit = (*it)->HitTest(client)) return hit;
        }
    }
    return FetchMouseEnabled() ? this : nullptr;
}

void CContainerUI::VisitSubtree(const std::function<void(CControlUI&)>& visit) {
    visit(*this);
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->VisitSubtree(visit);
}

void CContainerUI::InitialiseTree(CPaintManagerUI& manager) {
    CControlUI::InitialiseTree(manager);
    // By index: a hook may append items, which are then initialised at once.
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->InitialiseTree(manager);
}

void CContainerUI::Paint(HDC dc, const RECT& dirty) {
    RECT area;
    if (!IntersectRect(&area, &pos_, &dirty)) return;
    PaintBackground(dc);
    PaintImages(dc);
    PaintText(dc);
    // Laid-out children are clipped to the inner rectangle, floating ones to the container; the DC's clip is
    // set only for a pass with a child in it that reaches the part being painted.
    const RECT inner = InnerRect();
    RECT clip;
    if (IntersectRect(&clip, &inner, &area)) PaintChildren(dc, clip, false);
    PaintChildren(dc, area, true);
    if (barShown_) PaintScrollBar(dc);
    PaintBorder(dc);
}

void CContainerUI::PaintChildren(HDC dc, const RECT& clip, bool floating) {
    auto paints = [&](const CControlUI* item) {
        RECT overlap;
        return item->FetchVisible() && item->IsFloating() == floating &&
               IntersectRect(&overlap, &item->PosNoLayout(), &clip);
    };
    const auto first = std::find_if(items_.begin(), items_.end(), paints);
    if (first == items_.end()) return;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    for (auto it = first; it != items_.end(); ++it) {
        if (paints(*it)) (*it)->Paint(dc, clip);
    }
    RestoreDC(dc, saved);
}

void CContainerUI::PaintScrollBar(HDC dc) {
    const RECT bar = ScrollBarRect();
    UiPaintVScrollBar(dc, bar, scrollPos_.cy, FetchScrollRange().cy, bar.bottom - bar.top);
}
