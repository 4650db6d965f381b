/*
 * Reads a layout file into elements and answers questions about named controls without creating
 * them. Read takes the prefetched document if there is one and parses the file otherwise. The
 * queries go through FindIn, which tests the root and then searches its descendants, and
 * LastAttribute, which picks the value that counts.
 */
#include "toolkit/core/UiLayoutDocument.h"

#include "toolkit/core/CPaintManagerUI.h"
#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"
#include "toolkit/resources/UiXmlPrefetch.h"

namespace {

struct Found {
    const UiXmlElement* element = nullptr;
    const UiXmlElement* parent = nullptr;
    size_t index = 0;   // among the parent's children
};

// Runs through the whole list without stopping early: with visible="true" followed by
// visible="false", the second is returned.
const UiString* LastAttribute(const UiXmlElement& element, const wchar_t* attribute) {
    const UiString* value = nullptr;
    for (const auto& [name, text] : element.attributes) {
        if (UiEqualsNoCase(name, attribute)) value = &text;
    }
    return value;
}

// Tests a child, then its descendants, then the next sibling, which gives document order. `found`
// is written only on a match.
bool Search(const UiXmlElement& element, const UiString& name, Found& found) {
    for (size_t i = 0; i < element.children.size(); ++i) {
        const UiXmlElement& child = element.children[i];
        const UiString* own = LastAttribute(child, L"name");
        if (own && UiEqualsNoCase(*own, name)) {
            found = {&child, &element, i};
            return true;
        }
        if (Search(child, name, found)) return true;
    }
    return false;
}

Found FindIn(const UiXmlElement& root, const UiString& name) {
    Found found;
    // Without this, an empty name would match an element carrying name="".
    if (name.empty()) return found;
    if (const UiString* own = LastAttribute(root, L"name"); own && UiEqualsNoCase(*own, name)) {
        // The root is left without a parent, so Visible skips the tab test for it.
        found.element = &root;
        return found;
    }
    Search(root, name, found);
    return found;
}

}  // namespace

std::optional<UiLayoutDocument> UiLayoutDocument::Read(const UiString& xmlFile) {
    const UiString path = UiResolveResourcePath(xmlFile, CPaintManagerUI::FetchResourcePath());
    std::optional<UiXmlElement> root;
    if (!UiTakePrefetchedXml(path, root)) root = UiParseXmlFile(path);
    if (!root) {
        UiTrace(L"layout missing or unreadable: " + path);
        return std::nullopt;
    }
    return UiLayoutDocument(path, std::move(*root));
}

const UiXmlElement* UiLayoutDocument::Find(const UiString& name) const { return FindIn(root_, name).element; }

const UiString* UiLayoutDocument::Attribute(const UiString& name, const wchar_t* attribute) const {
    const UiXmlElement* element = Find(name);
    return element ? LastAttribute(*element, attribute) : nullptr;
}

UiString UiLayoutDocument::UserData(const UiString& name) const {
    const UiString* value = Attribute(name, L"userdata");
    return value ? *value : UiString();
}

int UiLayoutDocument::ChildCount(const UiString& name) const {
    const UiXmlElement* element = Find(name);
    return element ? static_cast<int>(element->children.size()) : 0;
}

bool UiLayoutDocument::Visible(const UiString& name) const {
    const Found found = FindIn(root_, name);
    if (!found.element) return false;
    const UiString* own = LastAttribute(*found.element, L"visible");
    if (own && !UiParseBool(*own)) return false;
    // Only the direct parent matters here; hidden ancestors further up are not considered.
    if (!found.parent || !UiEqualsNoCase(found.parent->name, L"TabLayout")) return true;
    int selected = 0;
    if (const UiString* id = LastAttribute(*found.parent, L"selectedid")) UiParseInt(*id, selected);
    // Indexes start at 0: with selectedid="2" the third child is visible, and without the
    // attribute the first one is.
    return static_cast<int>(found.index) == selected;
}
