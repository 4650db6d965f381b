#include "toolkit/resources/UiSmallThread.h"

#include <memory>

namespace {

DWORD WINAPI RunJob(void* param) {
    const std::unique_ptr<std::function<void()>> job(static_cast<std::function<void()>*>(param));
    (*job)();
    return 0;
}

}  // namespace

bool UiRunOnSmallThread(std::function<void()> job, SIZE_T stackBytes) {
    auto owned = std::make_unique<std::function<void()>>(std::move(job));
    const HANDLE thread =
        CreateThread(nullptr, stackBytes, RunJob, owned.get(), STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (!thread) return false;
    owned.release();   // the thread owns it now
    CloseHandle(thread);
    return true;
}
