// Fernwickstaff.exe: one instance per user, the main window, the message loop, an orderly shut-down.
#include "app/AppPages.h"
#include "core/shell/CrashHandler.h"
#include "core/shell/MainFrame.h"
#ifdef FWS_FAULT_PROBE
#include "FaultProbe.h"
#endif

#include "toolkit/resources/UiSystemLibrary.h"

#include <new>
#include <objbase.h>

namespace {

// COM and OLE from the system's ole32.dll, loaded on first use rather than imported: an import would load it,
// and the libraries it needs, before the program starts (several ms under Wine). The layouts parsed ahead
// load it first, on their helper thread, while this thread loads the rich-edit library.
struct OleEntries {
    using Initialize = HRESULT(WINAPI*)(LPVOID);
    using Uninitialize = void(WINAPI*)();
    Initialize coInitialize = UiSystemFunctionAs<Initialize>(L"ole32.dll", "CoInitialize");
    Initialize oleInitialize = UiSystemFunctionAs<Initialize>(L"ole32.dll", "OleInitialize");
    Uninitialize oleUninitialize = UiSystemFunctionAs<Uninitialize>(L"ole32.dll", "OleUninitialize");
    Uninitialize coUninitialize = UiSystemFunctionAs<Uninitialize>(L"ole32.dll", "CoUninitialize");

    bool Complete() const { return coInitialize && oleInitialize && oleUninitialize && coUninitialize; }
};

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    if (FindWindowW(L"TARNVALE", nullptr)) return 0;
    // Nothing the program loads may come from the current directory.
    SetDllDirectoryW(L"");
    InstallCrashHandler(1);
#ifdef FWS_FAULT_PROBE
    // Test builds only: a fault on demand proves the crash dump path end to end.
    ForceFaultOnDemand();
#endif
    // The layouts are parsed on a helper thread while the libraries below load and the main window is made;
    // not while the window system starts up with the toolkit's first window (in PutInstance): the helper
    // loads libraries of its own (the XML reader, COM), and the two would wait for each other.
    CPaintManagerUI::PutResourcePath(CPaintManagerUI::InstancePath() + L"res\\Skin\\");
    CPaintManagerUI::PutInstance(instance);
    MainFrame::ReadAhead(AppPageCatalog());
    // The rich-edit library, from the system folder only; a failure is ignored.
    HMODULE richEdit = UiLoadSystemLibrary(L"Riched20.dll");
    const OleEntries ole;
    // Without the library COM is unusable, as when its second initialisation fails.
    if (!ole.Complete()) return 0;
    ole.coInitialize(nullptr);
    ole.oleInitialize(nullptr);
    if (FAILED(ole.coInitialize(nullptr))) return 0;

    auto* frame = new (std::nothrow) MainFrame(AppPageCatalog());
    if (!frame) return 0;
    // The frame owns itself from here: it deletes itself after its window's last message.
    // Made where its start-up centres it, so that centring does not move it again (a round trip under Wine).
    constexpr int kWidth = 1310, kHeight = 749;
    const POINT place = CWindowWnd::CentredInWorkArea(kWidth, kHeight);
    if (!frame->CreateNativeWindow(nullptr, L"Tarnvale", WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                   WS_EX_APPWINDOW | WS_EX_STATICEDGE, place.x, place.y, kWidth, kHeight)) {
        return 0;
    }
    CPaintManagerUI::PumpMessagesUntilQuit();

    CPaintManagerUI::ShutdownToolkit();
    ole.oleUninitialize();
    ole.coUninitialize();
    if (richEdit) FreeLibrary(richEdit);
    return 0;
}
