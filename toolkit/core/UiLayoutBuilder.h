#pragma once
// Builds a control tree from a layout file.
#include "toolkit/core/CControlUI.h"
#include "toolkit/core/UiTypes.h"
#include "toolkit/resources/UiString.h"

struct UiXmlElement;
class UiLayoutDocument;

class UiLayoutBuilder {
public:
    // Returns the root control, not attached; with `parent`, also appended to it. Missing or unreadable
    // file: none and a trace. `resourceType` is ignored.
    CControlUI* Build(const UiString& xmlFile, const wchar_t* resourceType, IDialogBuilderCallback* callback,
                      CPaintManagerUI* manager, CControlUI* parent = nullptr);
    // The same from a document read before (UiLayoutDocument::Read), e.g. one whose values were needed
    // before its controls.
    CControlUI* Build(const UiLayoutDocument& document, IDialogBuilderCallback* callback, CPaintManagerUI* manager,
                      CControlUI* parent = nullptr);
    // Starts reading the layout file on a helper thread; its next Build takes the document read there.
    // For a layout that will be built soon after other work, such as a page's while the window is built.
    static void Prefetch(const UiString& xmlFile);

private:
    void ApplyWindowElement(const UiXmlElement& window);
    void ApplyFontAndDefault(const UiXmlElement& element);
    CControlUI* BuildControl(const UiXmlElement& element);

    IDialogBuilderCallback* callback_ = nullptr;
    CPaintManagerUI* manager_ = nullptr;
};
