#pragma once
// Closures that other threads post to a page run on the user-interface thread only while the page
// lives: a page owns an alive token, and a device library's callback finds its page in the
// registry of live pages (a callback arriving while its page is being destroyed does nothing).
#include <functional>
#include <memory>

#include "toolkit/UiToolkit.h"

// Runs `action` on the user-interface thread unless `alive` has expired by then.
inline void PostWhileAlive(std::weak_ptr<int> alive, std::function<void()> action) {
    CPaintManagerUI::PostToUiThread([alive = std::move(alive), action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void RegisterLivePage(const void* page, std::weak_ptr<int> alive);
void UnregisterLivePage(const void* page);
// Posts `action` as PostWhileAlive does when `page` is registered; nothing otherwise.
void PostToLivePage(const void* page, std::function<void()> action);
