// The tables of a paint manager: window geometry from the layout, fonts, Default values, option groups.
#include <algorithm>

#include "toolkit/core/CControlUI.h"
#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/UiFontTable.h"
#include "toolkit/core/UiToolkitState.h"

// Keeps the lookup tables and window geometry of one manager. Sizes go in as pixels, are held as
// UiDim values and are turned back into pixels at each read, which ApplyDpi relies on when it
// reads the initial size again. Fonts are looked up in the manager's own table before the shared
// one, and a changed font asks for a new layout. Default values and option groups are keyed by
// upper-cased name.
SIZE CPaintManagerUI::InitialSize() const { return {initialWidth_.Px(), initialHeight_.Px()}; }

void CPaintManagerUI::PutInitialSize(int cx, int cy) {
    initialWidth_ = UiDim::FromPixels(cx);
    initialHeight_ = UiDim::FromPixels(cy);
}

void CPaintManagerUI::PutRoundCorner(int cx, int cy) {
    roundWidth_ = UiDim::FromPixels(cx);
    roundHeight_ = UiDim::FromPixels(cy);
}

SIZE CPaintManagerUI::FetchRoundCorner() const { return {roundWidth_.Px(), roundHeight_.Px()}; }

void CPaintManagerUI::PutCaptionRect(const RECT& rc) { caption_ = UiDimRect::FromPixels(rc); }

RECT CPaintManagerUI::FetchCaptionRect() const { return caption_.Px(); }

int CPaintManagerUI::CustomFontCount() const { return fonts_->Count(); }

// An own font hides a shared one with the same index. An index found in neither table gives the
// default font, so callers get an entry for any number.
UiFontEntry CPaintManagerUI::FontById(int index) const {
    if (const UiFontEntry* own = fonts_->Find(index)) return *own;
    if (const UiFontEntry* shared = UiFontTable::Shared().Find(index)) return *shared;
    return DefaultFont();
}

HFONT CPaintManagerUI::FontHandleById(int index) const { return FontById(index).handle; }

bool CPaintManagerUI::AddFontEntry(int index, const UiString& face, int size, bool bold, bool underline, bool italic,
                                   bool shared) {
    const UiFontEntry entry{face, size, bold, underline, italic, nullptr};
    const bool done = shared ? UiFontTable::Shared().Put(index, entry) : fonts_->Put(index, entry);
    // Text may measure differently in the new font, so positions have to be worked out again.
    if (done) NeedLayout();
    return done;
}

void CPaintManagerUI::PutDefaultFont(const UiString& face, int size, bool bold, bool underline, bool italic,
                                     bool shared) {
    const UiFontEntry entry{face, size, bold, underline, italic, nullptr};
    if (shared ? UiFontTable::Shared().PutDefault(entry) : fonts_->PutDefault(entry)) NeedLayout();
}

UiFontEntry CPaintManagerUI::DefaultFont() const {
    if (const UiFontEntry* own = fonts_->Default()) return *own;
    return UiFontTable::Fallback();
}

// An unknown name gives an empty string, just like a name stored with an empty value.
UiString CPaintManagerUI::DefaultAttributesFor(const UiString& name) const {
    const auto it = defaults_.find(UiUpperCase(name));
    return it == defaults_.end() ? UiString() : it->second;
}

void CPaintManagerUI::PutDefaultAttributes(const UiString& name, const UiString& value) {
    defaults_[UiUpperCase(name)] = value;
}

void CPaintManagerUI::JoinOptionGroup(const UiString& group, CControlUI* option) {
    // ForgetControl takes a control out of its groups on removal; letting a removed one join again
    // would leave a pointer to a deleted control.
    if (group.empty() || !option || option->IsRemoved()) return;
    auto& members = groups_[UiUpperCase(group)];
    if (std::find(members.begin(), members.end(), option) == members.end()) members.push_back(option);
}

void CPaintManagerUI::LeaveOptionGroup(const UiString& group, CControlUI* option) {
    const auto it = groups_.find(UiUpperCase(group));
    if (it != groups_.end()) std::erase(it->second, option);
}

// Returns a copy, so a caller can walk the members while options join or leave.
std::vector<CControlUI*> CPaintManagerUI::OptionGroupMembers(const UiString& group) const {
    const auto it = groups_.find(UiUpperCase(group));
    return it == groups_.end() ? std::vector<CControlUI*>() : it->second;
}

