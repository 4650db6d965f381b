// The test-only Sim_* exports, the same in every library.
#include "devices/core/Simulator.h"

using vq::Simulator;

extern "C" {
int __stdcall Sim_Reset(void) { return Simulator::Get().Reset(); }
int __stdcall Sim_SetStateDir(const wchar_t* dir) { return Simulator::Get().SetStateDir(dir); }
int __stdcall Sim_SetPresent(int present) { return Simulator::Get().SetPresent(present); }
int __stdcall Sim_PressDpiButton(void) { return Simulator::Get().MoveStage(-1); }
int __stdcall Sim_SetDpiStage(int stage) { return stage < 0 ? -1 : Simulator::Get().MoveStage(stage); }
int __stdcall Sim_SwitchProfile(int profile) { return Simulator::Get().SwitchProfile(profile); }
int __stdcall Sim_SetReenumeration(int absentMs, int resetStatus) {
    return Simulator::Get().SetReenumeration(absentMs, resetStatus);
}
int __stdcall Sim_GetImage(BYTE* buffer, int size) { return Simulator::Get().GetImage(buffer, size); }
int __stdcall Sim_SetImage(const BYTE* buffer, int size) { return Simulator::Get().SetImage(buffer, size); }
int __stdcall Sim_GetCallCount(const char* exportName) { return Simulator::Get().CallCount(exportName); }
int __stdcall Sim_GetOverlapCount(void) { return Simulator::Get().OverlapCount(); }
int __stdcall Sim_GetCallLog(char* buffer, int size) { return Simulator::Get().CopyCallLog(buffer, size); }
int __stdcall Sim_FailNext(int code) { return Simulator::Get().FailNext(code); }
int __stdcall Sim_FailExport(const char* exportName, int code, int count) {
    return Simulator::Get().FailExport(exportName, code, count);
}
int __stdcall Sim_SetLatencyMs(int ms) { return Simulator::Get().SetLatency(ms); }
int __stdcall Sim_SetIds(int vid, int pid) { return Simulator::Get().SetIds(vid, pid); }
int __stdcall Sim_SetNotifyWindow(HWND hwnd) { return Simulator::Get().SetNotifyWindow(hwnd); }
int __stdcall Sim_WaitIdle(int timeoutMs) { return Simulator::Get().WaitIdle(timeoutMs); }
}
