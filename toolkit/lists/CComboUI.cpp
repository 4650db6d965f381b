#include "toolkit/lists/CComboUI.h"

#include <algorithm>

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiDrawing.h"
#include "toolkit/lists/UiComboDropWindow.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"

namespace {

constexpr int kArrowUnits = 16;

}  // namespace

CComboUI::CComboUI() : drop_(std::make_unique<UiComboDropWindow>(*this)) {}

CComboUI::~CComboUI() { drop_.reset(); }

const wchar_t* CComboUI::KindName() const { return L"ComboUI"; }

void* CComboUI::AsInterface(const wchar_t* name) {
    if (UiEqualsNoCase(name, L"ComboUI")) return static_cast<CComboUI*>(this);
    if (UiEqualsNoCase(name, L"IListOwner")) return static_cast<IListOwnerUI*>(this);
    return CContainerUI::AsInterface(name);
}

bool CComboUI::AcceptsItem(CControlUI* control) const {
    return control->AsInterface(L"ListLabelElementUI") != nullptr;
}

void CComboUI::OnRowsChanged() {
    // The open drop-down shows the old rows: close it rather than let it point at others.
    CloseDrop();
    Invalidate();
}

UiString CComboUI::FetchText() const {
    if (CControlUI* item = ItemAt(PickedIndex())) return item->FetchText();
    return CContainerUI::FetchText();
}

bool CComboUI::OpenDrop() {
    if (!FetchShown() || !FetchEffectivelyEnabled() || !drop_->Open()) return false;
    Invalidate();
    return true;
}

void CComboUI::CloseDrop() {
    if (!drop_->Handle()) return;
    drop_->Close();
    Invalidate();
}

HWND CComboUI::DropWindow() const { return drop_->Handle(); }

bool CComboUI::DropPointOfItem(int index, POINT& client) { return drop_->Handle() && drop_->PointOfItem(index, client); }

SIZE CComboUI::DropBoxSize() const { return {UiScale(dropBoxSize_.cx), UiScale(dropBoxSize_.cy)}; }

void CComboUI::PutAttribute(const UiString& name, const UiString& value) {
    auto is = [&](const wchar_t* n) { return UiEqualsNoCase(name, n); };
    int v[2];
    if (is(L"dropboxsize")) {
        if (UiParseInts(value, v, 2)) {
            dropBoxSize_ = {v[0], v[1]};
        } else {
            UiTrace(L"bad value for 'dropboxsize': '" + value + L"'");
        }
    } else if (UiString* image = is(L"normalimage")     ? &normalImage_
                                 : is(L"hotimage")      ? &hotImage_
                                 : is(L"pushedimage")   ? &pushedImage_
                                 : is(L"disabledimage") ? &disabledImage_
                                                        : nullptr) {
        *image = value;
        Invalidate();
    } else {
        UiRowOwnerOf::PutAttribute(name, value);
    }
}

void CComboUI::ProcessEvent(UiEvent& event) {
    switch (event.type) {
    case UiEventMouseEnter:
    case UiEventMouseLeave:
        hot_ = event.type == UiEventMouseEnter;
        Invalidate();
        return;
    case UiEventButtonDown:
        if (DropWindow()) {
            CloseDrop();
        } else {
            OpenDrop();
        }
        return;
    case UiEventKillFocus:
        CloseDrop();
        break;
    case UiEventKeyDown:
        if (DropWindow()) {
            if (event.key == VK_ESCAPE || event.key == VK_RETURN) CloseDrop();
            return;
        }
        if (event.key == VK_UP || event.key == VK_DOWN) {
            const int target = UiNextPickableRow(items_, PickedIndex(), event.key == VK_UP ? -1 : +1);
            if (target >= 0) PickItem(target);
            return;
        }
        break;
    default:
        break;
    }
    CContainerUI::ProcessEvent(event);
}

void CComboUI::PlaceAt(const RECT& pos) { CControlUI::PlaceAt(pos); }

CControlUI* CComboUI::HitTest(POINT client) { return CControlUI::HitTest(client); }

void CComboUI::Paint(HDC dc, const RECT& dirty) { CControlUI::Paint(dc, dirty); }

int CComboUI::ArrowWidth() const { return UiScale(kArrowUnits); }

void CComboUI::PaintImages(HDC dc) {
    CContainerUI::PaintImages(dc);
    const UiString* image = &normalImage_;
    if (!FetchEffectivelyEnabled() && !disabledImage_.empty()) {
        image = &disabledImage_;
    } else if (DropWindow() && !pushedImage_.empty()) {
        image = &pushedImage_;
    } else if (hot_ && !hotImage_.empty()) {
        image = &hotImage_;
    }
    if (DrawImage(dc, *image, pos_)) return;
    // No image of its own: a plain drop-down arrow at the right.
    const int half = std::max(2, UiScale(4));
    const int cx = pos_.right - ArrowWidth() / 2;
    const int top = (pos_.top + pos_.bottom) / 2 - half / 2;
    const DWORD colour = FetchEffectivelyEnabled() ? FetchTextColor() : FetchDisabledTextColor();
    for (int i = 0; i < half; ++i) UiFillRect(dc, {cx - (half - i), top + i, cx + (half - i), top + i + 1}, colour);
}

void CComboUI::PaintText(HDC dc) {
    const UiString text = ResolvedText();
    if (text.empty()) return;
    RECT rc = TextRect();
    rc.right -= ArrowWidth();
    const DWORD colour = FetchEffectivelyEnabled() ? FetchTextColor() : FetchDisabledTextColor();
    DrawTextIn(dc, rc, text, colour, FetchTextAlign() | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
