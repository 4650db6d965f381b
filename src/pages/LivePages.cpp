#include "pages/LivePages.h"

#include <map>
#include <mutex>

namespace {

std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::map<const void*, std::weak_ptr<int>>& Pages() {
    static std::map<const void*, std::weak_ptr<int>> pages;
    return pages;
}

}  // namespace

void RegisterLivePage(const void* page, std::weak_ptr<int> alive) {
    std::lock_guard guard(Lock());
    Pages()[page] = std::move(alive);
}

void UnregisterLivePage(const void* page) {
    std::lock_guard guard(Lock());
    Pages().erase(page);
}

void PostToLivePage(const void* page, std::function<void()> action) {
    std::weak_ptr<int> alive;
    {
        std::lock_guard guard(Lock());
        const auto found = Pages().find(page);
        if (found == Pages().end()) return;
        alive = found->second;
    }
    PostWhileAlive(std::move(alive), std::move(action));
}
