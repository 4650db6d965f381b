#pragma once
// Attribute values of the controls, read with a trace when malformed (the attribute is then ignored).
#include <windows.h>

#include "toolkit/resources/UiString.h"

bool UiReadColourAttribute(const UiString& name, const UiString& value, DWORD& argb);
bool UiReadIntAttribute(const UiString& name, const UiString& value, int& out);
bool UiReadIntsAttribute(const UiString& name, const UiString& value, int* out, int count);
