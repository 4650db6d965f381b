#pragma once
// One vendor device library: its file, its module once loaded, the exports bound from it and the
// lock that keeps calls into it from overlapping.
#include <span>
#include <string>
#include <vector>

#include <windows.h>

class DeviceLibrary;

// One export entry: the exact name it is bound by and the address found, or none.
class ExportSlot {
public:
    // The export's name is `baseName` followed by the library's chip suffix, unless `exactName`.
    ExportSlot(DeviceLibrary& library, const char* baseName, bool exactName = false);
    ExportSlot(const ExportSlot&) = delete;
    ExportSlot& operator=(const ExportSlot&) = delete;

    const std::string& Name() const { return name_; }
    bool IsBound() const { return proc_ != nullptr; }

protected:
    DeviceLibrary& library_;
    FARPROC proc_ = nullptr;

private:
    friend class DeviceLibrary;
    std::string name_;
};

class DeviceLibrary {
public:
    // `fileName` such as L"Vasqornix_4217.dll"; `chipSuffix` such as "4217", appended to the base
    // names of its exports ("" for a library whose exports carry no suffix).
    DeviceLibrary(const wchar_t* fileName, const char* chipSuffix);
    ~DeviceLibrary();
    DeviceLibrary(const DeviceLibrary&) = delete;
    DeviceLibrary& operator=(const DeviceLibrary&) = delete;

    // Loads the library by full path from `folder` (trailing backslash). A missing library, or no
    // folder at all (never a load by bare name), leaves the module none. Modules are never unloaded.
    void Load(const std::wstring& folder);
    // Looks every registered export up by its exact name; a missing one stays empty.
    void BindExports();

    bool IsLoaded() const { return module_ != nullptr; }
    HMODULE Module() const { return module_; }
    const wchar_t* FileName() const { return fileName_; }
    const std::string& ChipSuffix() const { return chipSuffix_; }
    std::span<ExportSlot* const> Exports() const { return exports_; }

    // Held around every call into the library. A critical section is re-entrant, so a device
    // callback that runs inside a call on the same thread can call the library again.
    class CallGuard {
    public:
        explicit CallGuard(const DeviceLibrary& library) : lock_(library.lock_) { EnterCriticalSection(&lock_); }
        ~CallGuard() { LeaveCriticalSection(&lock_); }
        CallGuard(const CallGuard&) = delete;
        CallGuard& operator=(const CallGuard&) = delete;
    private:
        CRITICAL_SECTION& lock_;
    };

private:
    friend class ExportSlot;
    void Register(ExportSlot& slot);

    const wchar_t* fileName_;
    std::string chipSuffix_;
    HMODULE module_ = nullptr;
    std::vector<ExportSlot*> exports_;
    mutable CRITICAL_SECTION lock_;
};
