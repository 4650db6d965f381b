/*
 * Turns a parsed layout into a tree of controls, depth first. For a Window document, the window
 * attributes, fonts and default attributes go to the manager first, since controls made afterwards
 * may depend on them; the single remaining child then becomes the root control. The callback and
 * manager are stored for the duration of a build and replaced by the next one. Tags or values that
 * cannot be used are traced, and the build goes on where it can.
 */
#include "toolkit/core/UiLayoutBuilder.h"

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/core/ControlFactory.h"
#include "toolkit/core/UiLayoutDocument.h"
#include "toolkit/resources/UiImage.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"
#include "toolkit/resources/UiXml.h"
#include "toolkit/resources/UiXmlPrefetch.h"

namespace {

bool Is(const UiString& name, const wchar_t* expected) { return UiEqualsNoCase(name, expected); }

// Returns a reference, possibly to the fallback itself, so the fallback must outlive the result;
// callers pass a named local for that reason.
const UiString& AttributeOr(const UiXmlElement& element, const wchar_t* name, const UiString& fallback) {
    const UiString* value = element.Attribute(name);
    return value ? *value : fallback;
}

// False both for an absent attribute and for a malformed one, but only the malformed one is
// traced. Callers read the array only after true.
bool ReadInts(const UiXmlElement& element, const wchar_t* name, int* out, int count) {
    const UiString* value = element.Attribute(name);
    if (!value) return false;
    if (UiParseInts(*value, out, count)) return true;
    UiTrace(L"bad value for Window attribute '" + UiString(name) + L"': '" + *value + L"'");
    return false;
}

}  // namespace

CControlUI* UiLayoutBuilder::Build(const UiString& xmlFile, const wchar_t*, IDialogBuilderCallback* callback,
                                   CPaintManagerUI* manager, CControlUI* parent) {
    const std::optional<UiLayoutDocument> document = UiLayoutDocument::Read(xmlFile);
    return document ? Build(*document, callback, manager, parent) : nullptr;
}

CControlUI* UiLayoutBuilder::Build(const UiLayoutDocument& layout, IDialogBuilderCallback* callback,
                                   CPaintManagerUI* manager, CControlUI* parent) {
    const UiString& path = layout.Path();
    const UiXmlElement* document = &layout.Root();
    callback_ = callback;
    manager_ = manager;
    const UiXmlElement* controlElement = document;
    if (Is(document->name, L"Window")) {
        // Skipped once the manager has a root, so a layout built later into the same window does
        // not resize it or change its caption.
        if (manager_ && !manager_->RootControl()) ApplyWindowElement(*document);
        controlElement = nullptr;
        // The scan finishes before a control is built, so a Font or Default element takes effect
        // even when it stands after the root control.
        for (const UiXmlElement& child : document->children) {
            if (Is(child.name, L"Font") || Is(child.name, L"Default")) {
                ApplyFontAndDefault(child);
            } else if (!controlElement) {
                controlElement = &child;
            } else {
                UiTrace(L"layout has more than one root control, extra '" + child.name + L"' ignored: " + path);
            }
        }
        if (!controlElement) {
            UiTrace(L"layout has no root control: " + path);
            return nullptr;
        }
        // A window's own root background is drawn by its first paint whatever the rest shows; a layout built
        // into a part of a window may stay hidden.
        const UiString* background = controlElement->Attribute(L"bkimage");
        if (background && manager_ && !manager_->RootControl() && !parent)
            UiPrefetchImage(UiResolveResourcePath(UiImageDrawInfo(*background).file, CPaintManagerUI::FetchResourcePath()));
    }
    // A document whose root element is not Window is itself the control to build.
    CControlUI* root = BuildControl(*controlElement);
    if (!root) return nullptr;
    if (parent) {
        IContainerUI* container = static_cast<IContainerUI*>(parent->AsInterface(L"IContainer"));
        if (!container || !container->AppendItem(root)) {
            UiTrace(L"built layout could not be appended to its parent: " + path);
            // A refused root has no owner yet, so it is freed here. After a successful append the
            // container holds it and the returned pointer is a plain reference.
            delete root;
            return nullptr;
        }
    }
    return root;
}

void UiLayoutBuilder::Prefetch(const UiString& xmlFile) {
    UiPrefetchXmlFile(UiResolveResourcePath(xmlFile, CPaintManagerUI::FetchResourcePath()));
}

// Needs a manager; Build checks for one before calling.
void UiLayoutBuilder::ApplyWindowElement(const UiXmlElement& window) {
    int v[4];
    if (ReadInts(window, L"size", v, 2)) {
        manager_->PutInitialSize(UiScale(v[0]), UiScale(v[1]));
        // Read back so that the comparison below uses the size the manager holds.
        const SIZE size = manager_->InitialSize();
        // A window made at its layout's size is left alone: even an unchanged size costs a round trip.
        RECT now{};
        HWND hwnd = manager_->PaintWindow();
        // Compares outer sizes: a window spanning 100 to 900 by 50 to 650 already is 800 x 600 and
        // is not touched. If its rectangle cannot be read, the size is set anyway.
        if (hwnd && (!GetWindowRect(hwnd, &now) || now.right - now.left != size.cx || now.bottom - now.top != size.cy))
            SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (ReadInts(window, L"caption", v, 4)) manager_->PutCaptionRect(UiScaleRect({v[0], v[1], v[2], v[3]}));
    if (ReadInts(window, L"roundcorner", v, 2)) manager_->PutRoundCorner(UiScale(v[0]), UiScale(v[1]));
}

void UiLayoutBuilder::ApplyFontAndDefault(const UiXmlElement& element) {
    if (!manager_) return;
    const UiString none;
    if (Is(element.name, L"Default")) {
        const UiString& name = AttributeOr(element, L"name", none);
        if (name.empty()) {
            UiTrace(L"Default element without a name ignored");
            return;
        }
        manager_->PutDefaultAttributes(name, AttributeOr(element, L"value", none));
        return;
    }
    int id = -1, size = 12;
    // An absent id and a negative one are both refused, and nothing is registered.
    if (!UiParseInt(AttributeOr(element, L"id", none), id) || id < 0) {
        UiTrace(L"Font element without a valid id ignored");
        return;
    }
    if (const UiString* sizeText = element.Attribute(L"size"); sizeText && !UiParseInt(*sizeText, size)) {
        UiTrace(L"bad Font size '" + *sizeText + L"', 12 used");
        // Set again so the size does not depend on what a failed parse left in it.
        size = 12;
    }
    const UiString& face = AttributeOr(element, L"name", none);
    const bool bold = UiParseBool(AttributeOr(element, L"bold", none));
    const bool underline = UiParseBool(AttributeOr(element, L"underline", none));
    const bool italic = UiParseBool(AttributeOr(element, L"italic", none));
    manager_->AddFontEntry(id, face, size, bold, underline, italic);
    // A default font is registered twice: under its id above, and as the manager's default here.
    if (UiParseBool(AttributeOr(element, L"default", none))) {
        manager_->PutDefaultFont(face, size, bold, underline, italic);
    }
}

// Returns a control owned by the caller, or null for an unknown tag, whose whole subtree is then
// dropped. Calls itself for the child elements.
CControlUI* UiLayoutBuilder::BuildControl(const UiXmlElement& element) {
    CControlUI* control = UiCreateToolkitControl(element.name);
    const bool toolkitTag = control != nullptr;
    // Asked only after the toolkit's factory, so the callback cannot replace a built-in tag.
    if (!control && callback_) control = callback_->MakeCustomControl(element.name.c_str());
    if (!control) {
        UiTrace(L"unknown layout tag '" + element.name + L"' skipped with its children");
        return nullptr;
    }
    if (!toolkitTag) control->MadeByLayoutHook();
    if (toolkitTag && manager_) {
        // Defaults go in before the element's own attributes, so the element's values are applied
        // last. Controls from the callback get no defaults.
        const UiString defaults = manager_->DefaultAttributesFor(element.name);
        if (!defaults.empty()) control->ApplyAttributeList(defaults);
    }
    // Attributes are set before the children are built, so a container has its own settings when
    // they are appended.
    for (const auto& [name, value] : element.attributes) control->PutAttribute(name, value);
    if (element.children.empty()) return control;
    IContainerUI* container = static_cast<IContainerUI*>(control->AsInterface(L"IContainer"));
    if (!container) {
        UiTrace(L"'" + element.name + L"' holds no children; its child elements are ignored");
        return control;
    }
    for (const UiXmlElement& childElement : element.children) {
        CControlUI* child = BuildControl(childElement);
        // A null child is an unknown tag that was already traced; its siblings are still built. A
        // refused child was not taken over and has to be deleted here.
        if (child && !container->AppendItem(child)) {
            UiTrace(L"'" + childElement.name + L"' refused by its parent '" + element.name + L"'");
            delete child;
        }
    }
    return control;
}
