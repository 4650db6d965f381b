#include "toolkit/controls/UiAttributeValues.h"

#include "toolkit/resources/UiParse.h"
#include "toolkit/resources/UiTrace.h"

namespace {

bool Traced(bool ok, const UiString& name, const UiString& value) {
    if (!ok) UiTrace(L"bad value for attribute '" + name + L"': '" + value + L"'");
    return ok;
}

}  // namespace

bool UiReadColourAttribute(const UiString& name, const UiString& value, DWORD& argb) {
    return Traced(UiParseColor(value, argb), name, value);
}

bool UiReadIntAttribute(const UiString& name, const UiString& value, int& out) {
    return Traced(UiParseInt(value, out), name, value);
}

bool UiReadIntsAttribute(const UiString& name, const UiString& value, int* out, int count) {
    return Traced(UiParseInts(value, out, count), name, value);
}
