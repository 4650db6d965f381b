/*
 * Looks up the simulator controls by name in one module and keeps them as function pointers. Their
 * types come from the declarations in the shared header through decltype, so a changed signature
 * reaches the callers at compile time. A name that is not exported leaves a null pointer, so
 * Complete has to be checked before the first call.
 */
#pragma once
// The test-only Sim_* exports of one loaded device library, bound from its module. The program
// never calls these; tests drive presence, faults and device events with them.
#include <windows.h>

#include "devices/include/VasqornixSim.h"

// Holds plain pointers into the module and does not keep it loaded, so an object is usable only as
// long as its library stays loaded.
struct SimControl {
    explicit SimControl(HMODULE module)
        : Reset(Bind<decltype(&Sim_Reset)>(module, "Sim_Reset")),
          SetStateDir(Bind<decltype(&Sim_SetStateDir)>(module, "Sim_SetStateDir")),
          SetPresent(Bind<decltype(&Sim_SetPresent)>(module, "Sim_SetPresent")),
          PressDpiButton(Bind<decltype(&Sim_PressDpiButton)>(module, "Sim_PressDpiButton")),
          SetReenumeration(Bind<decltype(&Sim_SetReenumeration)>(module, "Sim_SetReenumeration")),
          GetCallCount(Bind<decltype(&Sim_GetCallCount)>(module, "Sim_GetCallCount")),
          GetOverlapCount(Bind<decltype(&Sim_GetOverlapCount)>(module, "Sim_GetOverlapCount")),
          FailNext(Bind<decltype(&Sim_FailNext)>(module, "Sim_FailNext")),
          FailExport(Bind<decltype(&Sim_FailExport)>(module, "Sim_FailExport")),
          SetLatencyMs(Bind<decltype(&Sim_SetLatencyMs)>(module, "Sim_SetLatencyMs")),
          SetNotifyWindow(Bind<decltype(&Sim_SetNotifyWindow)>(module, "Sim_SetNotifyWindow")),
          WaitIdle(Bind<decltype(&Sim_WaitIdle)>(module, "Sim_WaitIdle")) {}

    // A new control needs a field, a line in the constructor and a term here; without the term its
    // missing export would go unnoticed until the call.
    bool Complete() const {
        return Reset && SetStateDir && SetPresent && PressDpiButton && SetReenumeration && GetCallCount &&
               GetOverlapCount && FailNext && FailExport && SetLatencyMs && SetNotifyWindow && WaitIdle;
    }

    decltype(&Sim_Reset) Reset;
    decltype(&Sim_SetStateDir) SetStateDir;
    decltype(&Sim_SetPresent) SetPresent;
    decltype(&Sim_PressDpiButton) PressDpiButton;
    decltype(&Sim_SetReenumeration) SetReenumeration;
    decltype(&Sim_GetCallCount) GetCallCount;
    decltype(&Sim_GetOverlapCount) GetOverlapCount;
    decltype(&Sim_FailNext) FailNext;
    decltype(&Sim_FailExport) FailExport;
    decltype(&Sim_SetLatencyMs) SetLatencyMs;
    decltype(&Sim_SetNotifyWindow) SetNotifyWindow;
    decltype(&Sim_WaitIdle) WaitIdle;

    template <class Fn>
    static Fn Bind(HMODULE module, const char* name) {
        // The step through void (*)() keeps compilers from warning about a cast between unlike
        // function types. A failed lookup stays null through both casts.
        return module ? reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name))) : nullptr;
    }
};
