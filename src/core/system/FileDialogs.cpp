#include "core/system/FileDialogs.h"

#include <windows.h>
#include <commdlg.h>

#include "toolkit/resources/UiSystemLibrary.h"

namespace {

const wchar_t kDefaultFilter[] = L"Bin File\0*.bin\0";
const wchar_t kDefaultTitle[] = L"Please Seleted File";

using ShowDialog = BOOL(WINAPI*)(OPENFILENAMEW*);

// comdlg32 is loaded with the first dialog, not at start.
ShowDialog DialogFunction(const char* name) { return UiSystemFunctionAs<ShowDialog>(L"comdlg32.dll", name); }

// Runs one dialog without an owner window; the chosen path, or empty on cancel or failure.
std::wstring RunFileDialog(const wchar_t* filter, const wchar_t* title, const wchar_t* initialFolder,
                           DWORD flags, const wchar_t* defaultExtension, ShowDialog show) {
    if (!show) return std::wstring();
    wchar_t path[MAX_PATH] = {};
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.lpstrFilter = filter ? filter : kDefaultFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.lpstrTitle = title ? title : kDefaultTitle;
    dialog.lpstrInitialDir = initialFolder;
    dialog.Flags = flags;
    dialog.lpstrDefExt = defaultExtension;
    if (!show(&dialog)) return std::wstring();
    return std::wstring(path);
}

}  // namespace

std::wstring SaveFileDialog(const wchar_t* filter, const wchar_t* title, const wchar_t* initialFolder) {
    static const ShowDialog show = DialogFunction("GetSaveFileNameW");
    return RunFileDialog(filter, title, initialFolder, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST,
                         L"bin", show);
}

std::wstring OpenFileDialog(const wchar_t* filter, const wchar_t* title, const wchar_t* initialFolder) {
    static const ShowDialog show = DialogFunction("GetOpenFileNameW");
    return RunFileDialog(filter, title, initialFolder, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                         nullptr, show);
}
