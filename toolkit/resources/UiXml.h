#pragma once
// XML documents (layouts, language files) read with the system's XmlLite into a plain element tree.
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/resources/UiString.h"

struct UiXmlElement {
    UiString name;
    std::vector<std::pair<UiString, UiString>> attributes;
    std::vector<UiXmlElement> children;

    // The value of the first attribute of that name (without regard to case); none when absent.
    const UiString* Attribute(std::wstring_view attributeName) const;
};

// Limits on what a document may hold; beyond them the read fails with a trace.
constexpr size_t kUiXmlMaxFileBytes = 8u * 1024u * 1024u;
constexpr int kUiXmlMaxDepth = 256;
constexpr size_t kUiXmlMaxElements = 200000;

// The document's root element; nullopt (and a debug trace) when missing, unreadable or malformed.
std::optional<UiXmlElement> UiParseXmlFile(const UiString& fullPath);
std::optional<UiXmlElement> UiParseXmlBytes(const void* data, size_t size);
