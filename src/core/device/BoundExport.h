#pragma once
// A typed export entry: calling it calls the bound export under its library's lock, or fails
// without a call when the entry is empty.
#include "core/device/DeviceLibrary.h"

// Result of a call through an empty entry. It is the failure every caller checks for, including
// those that treat only -1 as a failure.
inline constexpr int kUnboundExportResult = -1;

template <class Signature>
class BoundExport;

template <class... Args>
class BoundExport<int(Args...)> final : public ExportSlot {
public:
    using ExportSlot::ExportSlot;

    int operator()(Args... args) const {
        if (!proc_) return kUnboundExportResult;
        DeviceLibrary::CallGuard guard(library_);
        // Through void(*)(): the one function-pointer cast the compiler accepts without warning.
        const auto entry = reinterpret_cast<int(__stdcall*)(Args...)>(reinterpret_cast<void (*)()>(proc_));
        return entry(args...);
    }
};

// Base of a library's table of typed entries: the entries register with the library given here.
class ExportTable {
public:
    explicit ExportTable(DeviceLibrary& library) : library_(library) {}
    ExportTable(const ExportTable&) = delete;
    ExportTable& operator=(const ExportTable&) = delete;

    // The library the entries call into: its lock spans a sequence of calls that must not be split.
    const DeviceLibrary& Library() const { return library_; }

protected:
    DeviceLibrary& library_;
};
