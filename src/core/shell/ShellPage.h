#pragma once
// What the main window asks of a chip page: its loader, its write command and its Connected flag.
// The pages themselves live above the shell; the program's composition (src/app) tells the main
// window which pages exist and how to make them (PageCatalog.h).
#include <atomic>

class ShellPage {
public:
    virtual ~ShellPage() = default;

    // Opens the chip and reads it on a read worker; true when it opened and was read.
    virtual bool LoadFromDevice() = 0;
    // Runs one write request's command code on the write worker.
    virtual void ExecuteDeviceCommand(int code) = 0;
    // The read worker is done with this page (its load returned) while it may go on with others; UI thread.
    virtual void ReleasedByWorker() {}

    std::atomic<int> Connected{0};
};
