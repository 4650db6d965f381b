#include "toolkit/resources/UiXmlPrefetch.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>

#include <windows.h>

#include "toolkit/resources/UiSmallThread.h"
#include "toolkit/resources/UiTrace.h"

namespace {

using Parsed = std::optional<UiXmlElement>;

struct Job {
    UiString path;
    std::promise<Parsed> parsed;
};

// One helper thread at a time reads the queue in order: under Wine a thread's whole stack counts in the
// working set, so the files share one small stack rather than each having its own. It waits a while for more
// before it ends: a thread started while the device libraries load waits milliseconds for the loader, and a
// window's layouts are named in bursts (the pages at start, the parts a page builds, the language file).
struct Reader {
    std::mutex lock;
    std::condition_variable queued;
    std::deque<std::unique_ptr<Job>> queue;
    bool running = false;
};

constexpr auto kIdleBeforeEnd = std::chrono::milliseconds(300);

// Never destroyed: its thread may still be waiting on it while the process ends.
Reader& TheReader() {
    static Reader* reader = new Reader;
    return *reader;
}

// The documents not taken yet, by their path upper-cased.
struct PendingDocuments {
    std::mutex lock;
    std::map<UiString, std::future<Parsed>> byKey;
};

PendingDocuments& Pending() {
    static PendingDocuments pending;
    return pending;
}

UiString KeyOf(const UiString& path) {
    UiString key = path;
    CharUpperBuffW(key.data(), static_cast<DWORD>(key.size()));
    return key;
}

void ReadQueue() {
    Reader& reader = TheReader();
    for (;;) {
        std::unique_ptr<Job> job;
        {
            std::unique_lock<std::mutex> hold(reader.lock);
            if (!reader.queued.wait_for(hold, kIdleBeforeEnd, [&reader] { return !reader.queue.empty(); })) {
                reader.running = false;
                return;
            }
            job = std::move(reader.queue.front());
            reader.queue.pop_front();
        }
        job->parsed.set_value(UiParseXmlFile(job->path));
    }
}

}  // namespace

void UiPrefetchXmlFile(const UiString& fullPath) {
    const UiString key = KeyOf(fullPath);
    PendingDocuments& pending = Pending();
    std::lock_guard<std::mutex> holdPending(pending.lock);
    if (pending.byKey.count(key)) return;
    auto job = std::make_unique<Job>();
    job->path = fullPath;
    std::future<Parsed> future = job->parsed.get_future();
    Reader& reader = TheReader();
    {
        std::lock_guard<std::mutex> hold(reader.lock);
        reader.queue.push_back(std::move(job));
        reader.queued.notify_one();
        if (!reader.running) {
            if (!UiRunOnSmallThread(ReadQueue)) {
                UiTrace(L"xml: no thread to read ahead, read when built: " + fullPath);
                reader.queue.pop_back();
                return;
            }
            reader.running = true;
        }
    }
    pending.byKey.emplace(key, std::move(future));
}

bool UiTakePrefetchedXml(const UiString& fullPath, std::optional<UiXmlElement>& document) {
    std::future<Parsed> parsed;
    {
        PendingDocuments& pending = Pending();
        std::lock_guard<std::mutex> hold(pending.lock);
        const auto found = pending.byKey.find(KeyOf(fullPath));
        if (found == pending.byKey.end()) return false;
        parsed = std::move(found->second);
        pending.byKey.erase(found);
    }
    document = parsed.get();
    return true;
}

void UiDropPrefetchedXml() {
    // A document still being read is dropped when its thread sets it.
    PendingDocuments& pending = Pending();
    std::lock_guard<std::mutex> hold(pending.lock);
    pending.byKey.clear();
}
