#include "toolkit/resources/UiXml.h"

#include <cstring>
#include <string>

#include <windows.h>
#include <objbase.h>
#include <xmllite.h>

#include "toolkit/resources/UiComPtr.h"
#include "toolkit/resources/UiFile.h"
#include "toolkit/resources/UiSystemLibrary.h"
#include "toolkit/resources/UiTrace.h"

namespace {

using CreateStreamOnHGlobalFn = HRESULT(WINAPI*)(HGLOBAL, BOOL, IStream**);

// A stream over a copy of `bytes`, or null. From the COM library the program needs anyway (the shell
// helpers' memory stream would load two more libraries before the first window, several ms under Wine);
// loaded here on first use, not imported: the first layouts are parsed on a helper thread while the UI
// thread loads other libraries and makes its window, and the library loads there instead of before the
// program starts.
IStream* NewMemoryStream(const std::string& bytes) {
    static const auto createStream =
        UiSystemFunctionAs<CreateStreamOnHGlobalFn>(L"ole32.dll", "CreateStreamOnHGlobal");
    if (!createStream) return nullptr;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    if (!memory) return nullptr;
    void* to = GlobalLock(memory);
    if (!to) {
        GlobalFree(memory);
        return nullptr;
    }
    std::memcpy(to, bytes.data(), bytes.size());
    GlobalUnlock(memory);
    IStream* stream = nullptr;
    if (FAILED(createStream(memory, TRUE, &stream))) {
        GlobalFree(memory);
        return nullptr;
    }
    return stream;
}

using CreateXmlReaderFn = HRESULT(WINAPI*)(REFIID, void**, IMalloc*);

// From the system directory (MinGW ships no import library for it); loaded once, kept for the process.
CreateXmlReaderFn CreateXmlReaderEntry() {
    static const auto fn = UiSystemFunctionAs<CreateXmlReaderFn>(L"xmllite.dll", "CreateXmlReader");
    return fn;
}

void TraceFailure(const wchar_t* what, HRESULT hr) {
    wchar_t code[16];
    wsprintfW(code, L"0x%08lX", static_cast<unsigned long>(hr));
    UiTrace(UiString(L"xml: ") + what + L" failed, " + code);
}

UiString ReadName(IXmlReader& reader) {
    const wchar_t* name = nullptr;
    UINT length = 0;
    if (FAILED(reader.GetQualifiedName(&name, &length)) || !name) return {};
    return UiString(name, length);
}

UiString ReadValue(IXmlReader& reader) {
    const wchar_t* value = nullptr;
    UINT length = 0;
    if (FAILED(reader.GetValue(&value, &length)) || !value) return {};
    return UiString(value, length);
}

// Reads the element the reader stands on, with its attributes; leaves the reader on the element.
bool ReadElement(IXmlReader& reader, UiXmlElement& element) {
    element.name = ReadName(reader);
    HRESULT hr = reader.MoveToFirstAttribute();
    while (hr == S_OK) {
        UiString name = ReadName(reader);
        element.attributes.emplace_back(std::move(name), ReadValue(reader));
        hr = reader.MoveToNextAttribute();
    }
    if (FAILED(hr)) {
        TraceFailure(L"reading attributes", hr);
        return false;
    }
    return SUCCEEDED(reader.MoveToElement());
}

// Walks the document into a tree; text, comments and processing instructions are not kept.
std::optional<UiXmlElement> ReadDocument(IXmlReader& reader, size_t documentBytes) {
    std::optional<UiXmlElement> root;
    std::vector<UiXmlElement*> open;   // the chain of unclosed elements, root first
    size_t elementCount = 0;
    // Every node consumes at least one byte of the document. Some readers keep reporting the same
    // whitespace node at the end of a truncated document; this bound ends that loop.
    const size_t maxNodes = documentBytes + 16;
    size_t nodeCount = 0;
    XmlNodeType type = XmlNodeType_None;
    HRESULT hr;
    while ((hr = reader.Read(&type)) == S_OK) {
        if (++nodeCount > maxNodes) {
            UiTrace(L"xml: the reader makes no progress (truncated document?)");
            return std::nullopt;
        }
        if (type == XmlNodeType_EndElement) {
            if (!open.empty()) open.pop_back();
            continue;
        }
        if (type != XmlNodeType_Element) continue;
        if (++elementCount > kUiXmlMaxElements) {
            UiTrace(L"xml: too many elements");
            return std::nullopt;
        }
        if (open.size() >= static_cast<size_t>(kUiXmlMaxDepth)) {
            UiTrace(L"xml: elements nested too deeply");
            return std::nullopt;
        }
        const bool empty = reader.IsEmptyElement() != FALSE;
        UiXmlElement* element = nullptr;
        if (open.empty()) {
            if (root) {
                UiTrace(L"xml: more than one root element");
                return std::nullopt;
            }
            root.emplace();
            element = &*root;
        } else {
            // Pointers to open elements stay valid: only the innermost open element gains children.
            element = &open.back()->children.emplace_back();
        }
        if (!ReadElement(reader, *element)) return std::nullopt;
        if (!empty) open.push_back(element);
    }
    if (FAILED(hr)) {
        TraceFailure(L"reading the document", hr);
        return std::nullopt;
    }
    if (!root || !open.empty()) {
        UiTrace(L"xml: document has no complete root element");
        return std::nullopt;
    }
    return root;
}

enum class ByteOrder { None, Utf16Le, Utf16Be };

ByteOrder Utf16Order(const std::string& bytes) {
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return ByteOrder::Utf16Le;
    if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return ByteOrder::Utf16Be;
    return ByteOrder::None;
}

// XML allows no NUL character anywhere; some XmlLite builds abort the process on one near the start.
bool HoldsNulCharacter(const std::string& bytes, ByteOrder order) {
    if (order == ByteOrder::None) return bytes.find('\0') != std::string::npos;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        if (bytes[i] == '\0' && bytes[i + 1] == '\0') return true;
    }
    return false;
}

// One space in the document's encoding: UTF-16 by its byte order mark, else UTF-8.
std::string TrailingBlank(ByteOrder order) {
    if (order == ByteOrder::Utf16Le) return std::string(" \0", 2);
    if (order == ByteOrder::Utf16Be) return std::string("\0 ", 2);
    return " ";
}

}  // namespace

const UiString* UiXmlElement::Attribute(std::wstring_view attributeName) const {
    for (const auto& [name, value] : attributes) {
        if (UiEqualsNoCase(name, attributeName)) return &value;
    }
    return nullptr;
}

std::optional<UiXmlElement> UiParseXmlBytes(const void* data, size_t size) {
    if (size > kUiXmlMaxFileBytes) {
        UiTrace(L"xml: document too large");
        return std::nullopt;
    }
    const CreateXmlReaderFn create = CreateXmlReaderEntry();
    if (!create) return std::nullopt;
    std::string bytes(static_cast<const char*>(data), size);
    const ByteOrder order = Utf16Order(bytes);
    if (HoldsNulCharacter(bytes, order)) {
        UiTrace(L"xml: document holds a NUL character");
        return std::nullopt;
    }
    // A blank is legal after the root element, and the end of input then never falls inside a processing
    // instruction: some XmlLite builds abort the process on a document that ends there ("<?xml").
    bytes += TrailingBlank(order);
    UiComPtr<IStream> stream(NewMemoryStream(bytes));
    if (!stream) {
        UiTrace(L"xml: cannot create a memory stream");
        return std::nullopt;
    }
    UiComPtr<IXmlReader> reader;
    HRESULT hr = create(__uuidof(IXmlReader), reinterpret_cast<void**>(reader.Out()), nullptr);
    if (FAILED(hr) || !reader) {
        TraceFailure(L"CreateXmlReader", hr);
        return std::nullopt;
    }
    // No DTD: entities beyond the predefined and character references are refused, so no expansion bombs.
    reader->SetProperty(XmlReaderProperty_DtdProcessing, DtdProcessing_Prohibit);
    reader->SetProperty(XmlReaderProperty_MaxElementDepth, kUiXmlMaxDepth + 1);
    hr = reader->SetInput(stream.Get());
    if (FAILED(hr)) {
        TraceFailure(L"SetInput", hr);
        return std::nullopt;
    }
    return ReadDocument(*reader.Get(), bytes.size());
}

std::optional<UiXmlElement> UiParseXmlFile(const UiString& fullPath) {
    const std::optional<std::string> bytes = UiReadFileBounded(fullPath, kUiXmlMaxFileBytes);
    if (!bytes) {
        UiTrace(L"xml: cannot read " + fullPath);
        return std::nullopt;
    }
    std::optional<UiXmlElement> root = UiParseXmlBytes(bytes->data(), bytes->size());
    if (!root) UiTrace(L"xml: cannot parse " + fullPath);
    return root;
}
