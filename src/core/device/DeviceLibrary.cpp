#include "core/device/DeviceLibrary.h"

ExportSlot::ExportSlot(DeviceLibrary& library, const char* baseName, bool exactName)
    : library_(library), name_(baseName) {
    if (!exactName) name_ += library.ChipSuffix();
    library.Register(*this);
}

DeviceLibrary::DeviceLibrary(const wchar_t* fileName, const char* chipSuffix)
    : fileName_(fileName), chipSuffix_(chipSuffix) {
    InitializeCriticalSection(&lock_);
}

DeviceLibrary::~DeviceLibrary() { DeleteCriticalSection(&lock_); }

void DeviceLibrary::Register(ExportSlot& slot) { exports_.push_back(&slot); }

void DeviceLibrary::Load(const std::wstring& folder) {
    // By full path only, so no copy in the current folder or on the search path is picked up:
    // without a program folder nothing is loaded.
    module_ = !folder.empty() ? LoadLibraryW((folder + fileName_).c_str()) : nullptr;
}

void DeviceLibrary::BindExports() {
    for (ExportSlot* slot : exports_)
        slot->proc_ = module_ ? GetProcAddress(module_, slot->name_.c_str()) : nullptr;
}
