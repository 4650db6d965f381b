#include "pages/BlankDeviceReset.h"

#include <mutex>
#include <set>

bool TakeBlankDeviceReset(const void* chip) {
    static std::mutex lock;
    static std::set<const void*> done;
    std::lock_guard guard(lock);
    return done.insert(chip).second;
}
