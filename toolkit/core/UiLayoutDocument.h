#pragma once
// A layout file read but not built: what code needs from a layout before (or without) building its
// controls, answered from the elements as the builder would set them on the controls.
#include <optional>

#include "toolkit/resources/UiXml.h"

class UiLayoutDocument {
public:
    // The document read ahead by UiLayoutBuilder::Prefetch when there is one, else read now; nullopt (and a
    // trace) when the file is missing or unreadable. UI thread.
    static std::optional<UiLayoutDocument> Read(const UiString& xmlFile);

    UiLayoutDocument(UiString path, UiXmlElement root) : path_(std::move(path)), root_(std::move(root)) {}

    const UiString& Path() const { return path_; }
    const UiXmlElement& Root() const { return root_; }

    // The element of the control named `name` (without regard to case); with duplicates the first in
    // document order, the one a lookup finds once built. None when absent.
    const UiXmlElement* Find(const UiString& name) const;
    // The attribute of the named element as the control takes it: the last of that name wins. None when the
    // element or its attribute is absent.
    const UiString* Attribute(const UiString& name, const wchar_t* attribute) const;
    // The named element's user data; empty when absent.
    UiString UserData(const UiString& name) const;
    // The child elements of the named element (its items once built); 0 when absent.
    int ChildCount(const UiString& name) const;
    // Whether the named control is visible once built: its own "visible" flag and, as an item of a tab
    // layout, whether it is the selected one. False when absent.
    bool Visible(const UiString& name) const;

private:
    UiString path_;
    UiXmlElement root_;
};
