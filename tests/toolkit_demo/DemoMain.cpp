// toolkit_demo.exe: opens the demo window centred on the screen and runs until it is closed.
#include "DemoWindow.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    CPaintManagerUI::PutInstance(instance);
    CPaintManagerUI::PutResourcePath(CPaintManagerUI::InstancePath() + L"demo_skin\\");
    int code = 1;
    {
        DemoWindow window;
        if (window.CreateNativeWindow(nullptr, L"Tarnvale Mouse Setup", WS_POPUP | WS_CLIPCHILDREN | WS_MINIMIZEBOX,
                                      0, 0, 0, 860, 560)) {
            window.CenterOnOwner();
            window.ShowOrHide(true);
            CPaintManagerUI::PumpMessagesUntilQuit();
            code = 0;
        }
    }
    CPaintManagerUI::ShutdownToolkit();
    return code;
}
