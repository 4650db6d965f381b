#include "core/shell/CrashHandler.h"

#include <dbghelp.h>

#include <string>

namespace {

int crashHandlerFlags = 0;

using MiniDumpWriter = BOOL(WINAPI*)(HANDLE, DWORD, HANDLE, MINIDUMP_TYPE, PMINIDUMP_EXCEPTION_INFORMATION,
                                     PMINIDUMP_USER_STREAM_INFORMATION, PMINIDUMP_CALLBACK_INFORMATION);

// dbghelp comes from the system folder only, never from the program folder.
MiniDumpWriter LoadMiniDumpWriter() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    HMODULE library = LoadLibraryW((std::wstring(folder) + L"\\dbghelp.dll").c_str());
    if (!library) return nullptr;
    return reinterpret_cast<MiniDumpWriter>(reinterpret_cast<void (*)()>(GetProcAddress(library, "MiniDumpWriteDump")));
}

}  // namespace

void InstallCrashHandler(int flags) {
    crashHandlerFlags = flags;
    if (crashHandlerFlags & 1) SetUnhandledExceptionFilter(CrashDumpFilter);
}

LONG WINAPI CrashDumpFilter(EXCEPTION_POINTERS* exception) {
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    if (length == 0 || length > MAX_PATH) return EXCEPTION_EXECUTE_HANDLER;
    const std::wstring path = std::wstring(folder) + L"Vasqornix_4217.dmp";
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return EXCEPTION_EXECUTE_HANDLER;
    if (MiniDumpWriter write = LoadMiniDumpWriter()) {
        MINIDUMP_EXCEPTION_INFORMATION info{GetCurrentThreadId(), exception, FALSE};
        write(GetCurrentProcess(), GetCurrentProcessId(), file, MiniDumpNormal, &info, nullptr, nullptr);
    }
    CloseHandle(file);
    return EXCEPTION_EXECUTE_HANDLER;
}
