#include "core/shell/CrashHandler.h"

#include <dbghelp.h>

namespace {

int crashHandlerFlags = 0;

using MiniDumpWriter = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE, PMINIDUMP_EXCEPTION_INFORMATION,
                                     PMINIDUMP_USER_STREAM_INFORMATION, PMINIDUMP_CALLBACK_INFORMATION);

constexpr wchar_t kDumpName[] = L"Vasqornix_4217.dmp";
constexpr wchar_t kDbgHelpName[] = L"\\dbghelp.dll";

// Appends `text` to the path in `buffer` of `capacity` characters; false when it does not fit.
bool Append(wchar_t* buffer, DWORD length, DWORD capacity, const wchar_t* text) {
    for (; *text; ++text) {
        if (length + 1 >= capacity) return false;
        buffer[length++] = *text;
    }
    buffer[length] = L'\0';
    return true;
}

// dbghelp comes from the system folder only, never from the program folder.
MiniDumpWriter LoadMiniDumpWriter() {
    wchar_t path[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH || !Append(path, length, MAX_PATH, kDbgHelpName)) return nullptr;
    HMODULE library = LoadLibraryW(path);
    if (!library) return nullptr;
    return reinterpret_cast<MiniDumpWriter>(reinterpret_cast<void (*)()>(GetProcAddress(library, "MiniDumpWriteDump")));
}

}  // namespace

void InstallCrashHandler(int flags) {
    crashHandlerFlags = flags;
    if (crashHandlerFlags & 1) SetUnhandledExceptionFilter(CrashDumpFilter);
}

// The fault may have come from a damaged heap, so the filter allocates nothing of the program's
// own: the path is built in a stack buffer from fixed names.
LONG WINAPI CrashDumpFilter(EXCEPTION_POINTERS* exception) {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetTempPathW(MAX_PATH, path);
    if (length == 0 || length > MAX_PATH || !Append(path, length, MAX_PATH, kDumpName))
        return EXCEPTION_EXECUTE_HANDLER;
    HANDLE file = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return EXCEPTION_EXECUTE_HANDLER;
    if (MiniDumpWriter write = LoadMiniDumpWriter()) {
        MINIDUMP_EXCEPTION_INFORMATION info{GetCurrentThreadId(), exception, FALSE};
        write(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal, &info, nullptr, nullptr);
    }
    CloseHandle(file);
    return EXCEPTION_EXECUTE_HANDLER;
}
