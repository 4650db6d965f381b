#pragma once
// The pages the main window can hold: the layout's custom tag of each, the workers' selector that
// addresses it and how it is made. The program's composition fills the catalog; the shell knows
// none of the page classes.
#include <span>

#include "core/shell/ShellPage.h"
#include "toolkit/UiToolkit.h"

class MainFrame;

// A made page: the control the layout places and the page the workers call (the same object).
struct MadePage {
    CControlUI* control = nullptr;
    ShellPage* page = nullptr;
};

struct PageKind {
    const wchar_t* tag;   // e.g. "MousePage4217", compared without case
    int selector;         // kKeyboardPage .. kPage4230 (MainFrame.h)
    MadePage (*make)(MainFrame& owner);
    // The write worker's call for the page; none runs its ExecuteDeviceCommand.
    void (*write)(ShellPage& page, int code) = nullptr;
    // Starts parsing the layouts the page builds when it is attached, on the toolkit's helper thread.
    void (*readAhead)() = nullptr;
};

using PageCatalog = std::span<const PageKind>;
