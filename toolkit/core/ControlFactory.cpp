#include "toolkit/core/ControlFactory.h"

#include "toolkit/controls/CButtonUI.h"
#include "toolkit/controls/CGifAnimUI.h"
#include "toolkit/controls/CLabelUI.h"
#include "toolkit/controls/COptionUI.h"
#include "toolkit/controls/CProgressUI.h"
#include "toolkit/core/CContainerUI.h"
#include "toolkit/lists/CComboUI.h"
#include "toolkit/lists/CEditUI.h"
#include "toolkit/lists/CListContainerElementUI.h"
#include "toolkit/lists/CListLabelElementUI.h"
#include "toolkit/lists/CListUI.h"
#include "toolkit/lists/CTreeNodeUI.h"
#include "toolkit/lists/CTreeViewUI.h"
#include "toolkit/resources/UiString.h"

namespace {

template <class T>
CControlUI* Make() {
    return new T();
}

struct TagEntry {
    const wchar_t* tag;
    CControlUI* (*make)();
};

const TagEntry kTags[] = {
    {L"Control", Make<CControlUI>},
    {L"Container", Make<CContainerUI>},
    {L"VerticalLayout", Make<CVerticalLayoutUI>},
    {L"HorizontalLayout", Make<CHorizontalLayoutUI>},
    {L"TabLayout", Make<CTabLayoutUI>},
    {L"Label", Make<CLabelUI>},
    {L"Text", Make<CTextUI>},
    {L"Button", Make<CButtonUI>},
    {L"Option", Make<COptionUI>},
    {L"CheckBox", Make<CCheckBoxUI>},
    {L"Progress", Make<CProgressUI>},
    {L"Slider", Make<CSliderUI>},
    {L"GifAnim", Make<CGifAnimUI>},
    {L"Edit", Make<CEditUI>},
    {L"Combo", Make<CComboUI>},
    {L"List", Make<CListUI>},
    {L"ListLabelElement", Make<CListLabelElementUI>},
    {L"ListContainerElement", Make<CListContainerElementUI>},
    {L"TreeView", Make<CTreeViewUI>},
    {L"TreeNode", Make<CTreeNodeUI>},
};

}  // namespace

CControlUI* UiCreateToolkitControl(std::wstring_view tag) {
    for (const TagEntry& entry : kTags) {
        if (UiEqualsNoCase(tag, entry.tag)) return entry.make();
    }
    return nullptr;
}
