#pragma once
// Debug traces of the toolkit (OutputDebugStringW), one line each.
#include <string_view>

void UiTrace(std::wstring_view message);
