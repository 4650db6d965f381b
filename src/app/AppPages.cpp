#include "app/AppPages.h"

#include "pages/CDialogKeySetting.h"
#include "pages/CDialogMouse4217Setting.h"
#include "pages/CDialogMouse4219Setting.h"
#include "pages/CDialogMouse4230Setting.h"
#include "pages/CDialogMouse58KDriverSetting.h"
#include "pages/CDialogMouse58KSetting.h"
#include "core/shell/MainFrame.h"

namespace {

template <class Page>
MadePage Make(MainFrame& owner) {
    auto* page = new Page(owner);
    return {page, page};
}

// The keyboard writes its whole state for any request.
void WriteKeyboard(ShellPage& page, int) { static_cast<CDialogKeySetting&>(page).WriteAllToDevice(); }

constexpr PageKind kPages[] = {
    {L"KeyboardPage", kKeyboardPage, &Make<CDialogKeySetting>, &WriteKeyboard, &CDialogKeySetting::ReadAhead},
    {L"MousePage58K", kPage58K, &Make<CDialogMouse58KSetting>, nullptr, [] { MousePage58K::ReadAhead(kChip58K); }},
    {L"MousePage58KDriver", kPage58KDriver, &Make<CDialogMouse58KDriverSetting>, nullptr,
     [] { MousePage58K::ReadAhead(kChip58KDriver); }},
    {L"MousePage4217", kPage4217, &Make<CDialogMouse4217Setting>, nullptr, [] { MousePage421x::ReadAhead(kChip4217); }},
    {L"MousePage4219", kPage4219, &Make<CDialogMouse4219Setting>, nullptr, [] { MousePage421x::ReadAhead(kChip4219); }},
    {L"MousePage4230", kPage4230, &Make<CDialogMouse4230Setting>, nullptr, [] { MousePage421x::ReadAhead(kChip4230); }},
};

}  // namespace

PageCatalog AppPageCatalog() { return kPages; }
