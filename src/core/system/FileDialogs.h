#pragma once
// The save and open dialogs of configuration images and macro files. Each argument may be none:
// filter "Bin File" (*.bin), title "Please Seleted File", the system's initial folder.
// The filter is in the system's form: display text and pattern pairs, each NUL-ended, then a NUL.
#include <string>

std::wstring SaveFileDialog(const wchar_t* filter, const wchar_t* title, const wchar_t* initialFolder);
std::wstring OpenFileDialog(const wchar_t* filter, const wchar_t* title, const wchar_t* initialFolder);
