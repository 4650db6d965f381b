#include "toolkit/core/CControlUI.h"

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiDrawing.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiResourceStore.h"
#include "toolkit/resources/UiText.h"

CControlUI::CControlUI() = default;

CControlUI::~CControlUI() {
    if (manager_) manager_->ForgetControl(this);
    if (parent_) parent_->ForgetChild(this);
}

const wchar_t* CControlUI::KindName() const { return L"ControlUI"; }

void* CControlUI::AsInterface(const wchar_t* name) {
    return UiEqualsNoCase(name, L"ControlUI") ? this : nullptr;
}

void CControlUI::PutName(const UiString& name) {
    if (name_ == name) return;
    name_ = name;
    if (initialised_ && manager_) manager_->RegisterControl(this);
}

void CControlUI::PutText(const UiString& text) {
    if (text_ == text) return;
    text_ = text;
    Invalidate();
}

UiString CControlUI::FetchText() const { return text_; }

UiString CControlUI::ResolvedText() const {
    const UiString raw = FetchText();
    if (manager_ && manager_->TextQuery()) {
        if (const wchar_t* shown = manager_->TextQuery()->QueryControlText(raw.c_str(), KindName())) return shown;
    }
    return UiResourceStore::ResolveDisplayText(raw);
}

void CControlUI::PutEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Invalidate();
    if (manager_) manager_->RecheckFocus();
}

bool CControlUI::FetchEffectivelyEnabled() const {
    for (const CControlUI* c = this; c; c = c->parent_) {
        if (!c->enabled_) return false;
    }
    return true;
}

void CControlUI::PutVisible(bool visible) { ChangeVisibility(visible_, visible); }

void CControlUI::PutInternalVisible(bool visible) { ChangeVisibility(internalVisible_, visible); }

void CControlUI::ChangeVisibility(bool& flag, bool visible) {
    if (flag == visible) return;
    flag = visible;
    RequestLayout();
    if (!manager_) return;
    manager_->RecheckFocus();
    if (visible) manager_->RunFirstShowHooks();
}

bool CControlUI::FetchShown() const {
    for (const CControlUI* c = this; c; c = c->parent_) {
        if (!c->FetchVisible()) return false;
    }
    return true;
}

bool CControlUI::TakeFocus() {
    if (!manager_ || !TakesFocus() || !FetchShown() || !FetchEffectivelyEnabled()) return false;
    manager_->PutFocus(this);
    return manager_->FocusedControl() == this;
}

bool CControlUI::HasFocus() const { return manager_ && manager_->FocusedControl() == this; }

void CControlUI::PutBkColor(DWORD argb) { SetAndRedraw(bkColor_[0], argb); }

void CControlUI::PutBkColor2(DWORD argb) { SetAndRedraw(bkColor_[1], argb); }

void CControlUI::PutBkColor3(DWORD argb) { SetAndRedraw(bkColor_[2], argb); }

void CControlUI::PutGradientHorizontal(bool horizontal) { SetAndRedraw(gradientHorizontal_, horizontal); }

void CControlUI::PutBkImage(const UiString& description) { SetAndRedraw(bkImage_, description); }

void CControlUI::PutBorderColor(DWORD argb) { SetAndRedraw(borderColor_, argb); }

void CControlUI::PutBorderSize(int pixels) { SetAndRedraw(borderSize_, UiDim::FromPixels(pixels)); }

void CControlUI::PutFont(int index) { SetAndRedraw(font_, index); }

void CControlUI::PutTextColor(DWORD argb) { SetAndRedraw(textColor_, argb); }

void CControlUI::PutDisabledTextColor(DWORD argb) { SetAndRedraw(disabledTextColor_, argb); }

void CControlUI::PutShowHtml(bool show) { SetAndRedraw(showHtml_, show); }

void CControlUI::PutTextAlign(UINT dtFlags) { SetAndRedraw(textAlign_, dtFlags); }

void CControlUI::PutTextPadding(const RECT& pixels) { SetAndRedraw(textPadding_, UiDimRect::FromPixels(pixels)); }

RECT CControlUI::FetchPos() const {
    if (manager_) manager_->LayoutNow();
    return pos_;
}

void CControlUI::PutFixedWidth(int pixels) {
    fixedWidth_ = UiDim::FromPixels(pixels < 0 ? 0 : pixels);
    RequestLayout();
}

void CControlUI::PutFixedHeight(int pixels) {
    fixedHeight_ = UiDim::FromPixels(pixels < 0 ? 0 : pixels);
    RequestLayout();
}

void CControlUI::PutFloatPos(const RECT& pixels) {
    floating_ = true;
    floatPos_ = UiDimRect::FromPixels(pixels);
    RequestLayout();
}

void CControlUI::PutPadding(const RECT& pixels) {
    padding_ = UiDimRect::FromPixels(pixels);
    RequestLayout();
}

void CControlUI::ApplyAttributeList(const UiString& list) {
    for (const auto& [name, value] : UiParseAttributeList(list)) PutAttribute(name, value);
}

// A change under a hidden parent moves and shows nothing on screen: the layout runs without a repaint of the
// window, and nothing is redrawn for it (the parent's showing lays out and redraws itself). Refreshing the
// pages behind the shown one once repainted the whole window.
void CControlUI::RequestLayout() {
    if (!manager_) return;
    if (parent_ && !parent_->FetchShown()) manager_->NeedLayoutUnseen();
    else manager_->NeedLayout();
}

void CControlUI::Invalidate() {
    if (manager_ && FetchShown()) manager_->InvalidateRect(pos_);
}

void CControlUI::ProcessEvent(UiEvent& event) {
    // An unhandled wheel goes up to the parent (scrolling containers take it there).
    if (event.type == UiEventScrollWheel && parent_) parent_->DispatchEvent(event);
}

void CControlUI::AddEventDelegate(std::function<bool(UiEvent&)> delegate) {
    eventDelegates_.push_back(std::move(delegate));
}

void CControlUI::AddNotifyDelegate(std::function<void(UiNotification&)> delegate) {
    notifyDelegates_.push_back(std::move(delegate));
}

void CControlUI::DispatchEvent(UiEvent& event) {
    // By index: a delegate may add another.
    for (size_t i = 0; i < eventDelegates_.size(); ++i) {
        auto delegate = eventDelegates_[i];
        if (!delegate(event)) return;
    }
    ProcessEvent(event);
}

void CControlUI::RunNotifyDelegates(UiNotification& notification) {
    for (size_t i = 0; i < notifyDelegates_.size(); ++i) {
        auto delegate = notifyDelegates_[i];
        delegate(notification);
    }
}

SIZE CControlUI::MeasureWanted(SIZE) { return {fixedWidth_.Px(), fixedHeight_.Px()}; }

void CControlUI::PlaceAt(const RECT& pos) {
    // Both places: a layout that repaints only what it moves paints the control where it lands.
    if (!EqualRect(&pos, &pos_) && manager_) {
        manager_->InvalidateRect(pos_);
        manager_->InvalidateRect(pos);
    }
    pos_ = pos;
}

CControlUI* CControlUI::HitTest(POINT client) {
    if (!FetchVisible() || !PtInRect(&pos_, client)) return nullptr;
    return mouseEnabled_ ? this : nullptr;
}

void CControlUI::VisitSubtree(const std::function<void(CControlUI&)>& visit) { visit(*this); }

void CControlUI::InitialiseTree(CPaintManagerUI& manager) {
    if (initialised_) return;
    manager_ = &manager;
    initialised_ = true;
    manager.RegisterControl(this);
    OnAttached();
    InitialisationHook();
}

void CControlUI::Paint(HDC dc, const RECT& dirty) {
    RECT overlap;
    if (!IntersectRect(&overlap, &pos_, &dirty)) return;
    PaintBackground(dc);
    PaintImages(dc);
    PaintText(dc);
    PaintBorder(dc);
}

RECT CControlUI::VisibleRect() const {
    RECT visible = FetchPos();
    for (const CControlUI* p = parent_; p; p = p->parent_) IntersectRect(&visible, &visible, &p->pos_);
    return visible;
}

HFONT CControlUI::FontHandle() const {
    if (manager_) return manager_->FontHandleById(font_);
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void CControlUI::DrawTextIn(HDC dc, const RECT& rect, const UiString& text, DWORD argb, UINT dtFormat) const {
    if (manager_ && manager_->CollectText(*this, rect, text, argb, dtFormat)) return;
    UiDrawText(dc, rect, text, argb, FontHandle(), dtFormat, showHtml_, CPaintManagerUI::FetchResourcePath(),
               CPaintManagerUI::FetchDpiPercent());
}

bool CControlUI::DrawImage(HDC dc, const UiString& description, const RECT& dest) const {
    if (description.empty()) return false;
    if (manager_ && manager_->CollectImage(description)) return false;
    const UiImageDrawInfo info(description);
    if (manager_) return UiDrawImage(dc, *manager_, dest, info);
    return UiDrawImageResolved(dc, dest, info, CPaintManagerUI::FetchResourcePath(),
                               CPaintManagerUI::FetchDpiPercent());
}

void CControlUI::PaintBackground(HDC dc) {
    if (bkColor_[1] >> 24) {
        UiFillGradient(dc, pos_, bkColor_, (bkColor_[2] >> 24) ? 3 : 2, gradientHorizontal_);
    } else {
        UiFillRect(dc, pos_, bkColor_[0]);
    }
}

void CControlUI::PaintImages(HDC dc) { DrawImage(dc, bkImage_, pos_); }

void CControlUI::PaintText(HDC) {}

void CControlUI::PaintBorder(HDC dc) { UiFrameRect(dc, pos_, borderColor_, borderSize_.Px()); }

RECT CControlUI::TextRect() const {
    const RECT pad = textPadding_.Px();
    return {pos_.left + pad.left, pos_.top + pad.top, pos_.right - pad.right, pos_.bottom - pad.bottom};
}
