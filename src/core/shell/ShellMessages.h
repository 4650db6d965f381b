#pragma once
// The main window's private messages and the notification names of the page protocol.
#include <windows.h>

inline constexpr UINT MSG_WORKER_START = 1001;          // lParam 20; nothing acts on it
inline constexpr UINT MSG_UPDATE_PROFILE = 1002;        // lParam 100; ends the busy state
inline constexpr UINT MSG_READ_832DATA = 1003;
inline constexpr UINT MSG_READ_58KDATA = 1004;
inline constexpr UINT MSG_READ_4217DATA = 1005;
inline constexpr UINT MSG_READ_4219DATA = 1006;
inline constexpr UINT MSG_READ_4230DATA = 1007;
inline constexpr UINT MSG_READ_58K_DRIVER_DATA = 1008;
inline constexpr UINT MSG_832_CONNECT_ERROR = 2000;
inline constexpr UINT MSG_58K_CONNECT_ERROR = 2001;
inline constexpr UINT MSG_4217_CONNECT_ERROR = 2002;
inline constexpr UINT MSG_4219_CONNECT_ERROR = 2003;
inline constexpr UINT MSG_4230_CONNECT_ERROR = 2004;
inline constexpr UINT MSG_58K_DRIVER_CONNECT_ERROR = 2005;

inline constexpr LPARAM kWorkerStartParam = 20;
inline constexpr LPARAM kUpdateProfileParam = 100;

namespace Notice {
inline constexpr wchar_t Write832[] = L"WRITE_832DATA";
inline constexpr wchar_t Write58K[] = L"WRITE_58KDATA";
inline constexpr wchar_t Write58KDriver[] = L"WRITE_58K_DRIVER_DATA";
inline constexpr wchar_t Write4217[] = L"WRITE_4217DATA";
inline constexpr wchar_t Write4219[] = L"WRITE_4219DATA";
inline constexpr wchar_t Write4230[] = L"WRITE_4230DATA";
inline constexpr wchar_t WindowInit[] = L"windowinit";
inline constexpr wchar_t UpdateProfile[] = L"Update_Profile";
inline constexpr wchar_t ChangeLanguageProfile[] = L"Change_Language_Profile";
inline constexpr wchar_t Click[] = L"click";
inline constexpr wchar_t ItemSelect[] = L"itemselect";
inline constexpr wchar_t Error832[] = L"832_Connet_Error";
inline constexpr wchar_t Error58K[] = L"58K_Connet_Error";
inline constexpr wchar_t Error58KDriver[] = L"58K_DRIVER_Connet_Error";
inline constexpr wchar_t Error4217[] = L"4217_Connet_Error";
inline constexpr wchar_t Error4219[] = L"4219_Connet_Error";
inline constexpr wchar_t Error4230[] = L"4230_Connet_Error";
}  // namespace Notice
