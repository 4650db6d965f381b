#include "toolkit/resources/UiXmlPrefetch.h"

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
// working set, so the files share one small stack rather than each having its own.
struct Reader {
    std::mutex lock;
    std::deque<std::unique_ptr<Job>> queue;
    bool running = false;
};

Reader& TheReader() {
    static Reader reader;
    return reader;
}

// UI thread only: the documents not taken yet, by their path upper-cased.
std::map<UiString, std::future<Parsed>>& Pending() {
    static std::map<UiString, std::future<Parsed>> pending;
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
            std::lock_guard<std::mutex> hold(reader.lock);
            if (reader.queue.empty()) {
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
    if (Pending().count(key)) return;
    auto job = std::make_unique<Job>();
    job->path = fullPath;
    std::future<Parsed> future = job->parsed.get_future();
    Reader& reader = TheReader();
    {
        std::lock_guard<std::mutex> hold(reader.lock);
        reader.queue.push_back(std::move(job));
        if (!reader.running) {
            if (!UiRunOnSmallThread(ReadQueue)) {
                UiTrace(L"xml: no thread to read ahead, read when built: " + fullPath);
                reader.queue.pop_back();
                return;
            }
            reader.running = true;
        }
    }
    Pending().emplace(key, std::move(future));
}

bool UiTakePrefetchedXml(const UiString& fullPath, std::optional<UiXmlElement>& document) {
    const auto found = Pending().find(KeyOf(fullPath));
    if (found == Pending().end()) return false;
    document = found->second.get();
    Pending().erase(found);
    return true;
}

void UiDropPrefetchedXml() {
    // A document still being read is dropped when its thread sets it.
    Pending().clear();
}
