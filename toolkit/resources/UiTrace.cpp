#include "toolkit/resources/UiTrace.h"

#include <string>

#include <windows.h>

void UiTrace(std::wstring_view message) {
    std::wstring line = L"[toolkit] ";
    line.append(message);
    line += L'\n';
    OutputDebugStringW(line.c_str());
}
