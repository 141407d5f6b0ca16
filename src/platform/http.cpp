/*
 * Runs HTTP requests in three ways: advanced by `Poll`, on a thread of their own, or blocking the
 * caller. `Begin` starts each of them, asking the interceptor first, then mapping the host and
 * checking the network. They share one `Client`, whose mutex does not cover the frame requests, so
 * `Send`, `Poll`, `IsBusy`, `WaitForTransfers` and `Shutdown` belong on one thread.
 */
#include "platform/http.h"

#include <algorithm>
#include <atomic>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/http_transfer.h"
#include "platform/log.h"
#include "platform/network.h"

namespace nuvora {
namespace {

constexpr int kWaitSliceMs = 10;

struct FrameRequest {
    std::unique_ptr<HttpTransfer> transfer;
    std::shared_ptr<HttpResponse> response;
    Http::Callback done;
};

// The thread is declared last so that it is destroyed, and thereby joined, before the flag it
// sets.
struct Worker {
    std::atomic<bool> finished = false;
    std::jthread thread;
};

struct Client {
    std::list<FrameRequest> frameRequests;
    /// Raised by `Shutdown`; a request begun in an earlier epoch gives up.
    std::atomic<int> epoch = 0;
    // Counts background requests, callbacks included, and blocking ones.
    std::atomic<int> threadedCount = 0;

    std::mutex mutex;  // Guards what follows.
    std::map<std::string, std::string> originsBySuffix;
    Http::Interceptor interceptor;
    // A list, because each thread keeps a reference to its entry while others come and go.
    std::list<Worker> workers;

    // Runs before the members are destroyed, so the workers are already told to give up when they
    // are joined.
    ~Client() { ++epoch; }
};

Client& TheClient() {
    static Client client;
    return client;
}

struct Address {
    std::string host;
    std::string path;
};

Address Split(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const size_t path = std::min(url.find_first_of("/?", scheme + 3), url.size());
    return {url.substr(scheme + 3, path - scheme - 3), url.substr(path)};
}

std::string MapUrl(const std::string& url) {
    const Address address = Split(url);
    const std::lock_guard lock(TheClient().mutex);
    // The first match in alphabetical order of the suffixes wins, not the longest. The origin
    // replaces scheme and host, so it should not end in a slash.
    for (const auto& [suffix, origin] : TheClient().originsBySuffix) {
        if (address.host.ends_with(suffix)) return origin + address.path;
    }
    return url;
}

std::optional<HttpResponse> Intercept(const HttpRequest& request) {
    std::unique_lock lock(TheClient().mutex);
    // Works on a copy without the lock, so an interceptor may itself call `MapHosts` or send
    // requests without a deadlock.
    const Http::Interceptor interceptor = TheClient().interceptor;
    lock.unlock();
    return interceptor ? interceptor(request) : std::nullopt;
}

std::unique_ptr<HttpTransfer> Begin(HttpRequest request) {
    // An interceptor sees the URL before mapping, and its answer counts even with the network
    // switched off.
    if (auto answer = Intercept(request)) return std::make_unique<HttpTransfer>(std::move(*answer));
    request.url = MapUrl(request.url);
    // A name in the reserved domain can never resolve, so no name server is asked about it.
    if (Network::IsSwitchedOff() || Split(request.url).host.ends_with(".invalid")) {
        return std::make_unique<HttpTransfer>(
            HttpResponse{.result = HttpResult::ConnectionError, .error = "Cannot reach the host."});
    }
    return std::make_unique<HttpTransfer>(std::move(request));
}

/// Nothing when the client was shut down meanwhile.
std::optional<HttpResponse> RunToEnd(const HttpRequest& request, int epoch) {
    const auto transfer = Begin(request);
    // The caller passes the epoch in which its request began. Once `Shutdown` raises it from 0 to
    // 1, a request from epoch 0 stops at its next check.
    while (TheClient().epoch == epoch) {
        if (transfer->Advance(kWaitSliceMs)) return std::move(transfer->Response());
    }
    return std::nullopt;
}

void CallBack(const Http::Callback& done, const HttpResponse& response) {
    // An exception that escaped would end the program on a worker thread, or keep `Poll` from the
    // remaining callbacks.
    try {
        if (done) done(response);
    } catch (const std::exception& exception) {
        Log::Exception(exception);
    }
}

}  // namespace

const char* ToString(HttpResult result) {
    constexpr const char* kNames[] = {"InProgress", "Success", "ConnectionError", "ProtocolError",
                                      "DataProcessingError"};
    // The value is the index, so the names must keep the order of the enum.
    return kNames[static_cast<int>(result)];
}

std::shared_ptr<const HttpResponse> Http::Send(HttpRequest request, Callback done) {
    auto response = std::make_shared<HttpResponse>();
    // The caller shares the response object, which `Poll` fills in when the transfer ends.
    TheClient().frameRequests.push_back({Begin(std::move(request)), response, std::move(done)});
    return response;
}

void Http::Poll() {
    // Callbacks may start requests; those wait for the next frame.
    std::list<FrameRequest>& running = TheClient().frameRequests;
    std::list<FrameRequest> finished;
    for (auto it = running.begin(); it != running.end();) {
        // Steps on first, since the splice moves this entry into the other list.
        const auto request = it++;
        if (request->transfer->Advance()) finished.splice(finished.end(), running, request);
    }
    // The finished requests are in a local list, so a callback may even call `Shutdown` without
    // destroying the entry in use.
    for (FrameRequest& request : finished) {
        *request.response = std::move(request.transfer->Response());
        CallBack(request.done, *request.response);
    }
}

void Http::SendInBackground(HttpRequest request, Callback done) {
    Client& client = TheClient();
    // Counted before the thread exists, so that `IsBusy` sees the request at once.
    ++client.threadedCount;
    const std::lock_guard lock(client.mutex);
    // Removing a worker joins its thread, which has nothing left to do once the flag is set.
    client.workers.remove_if([](const Worker& worker) { return worker.finished.load(); });
    Worker& worker = client.workers.emplace_back();
    // The lock is held until the thread is stored, so no other call can remove the entry before
    // that.
    worker.thread = std::jthread(
        [&client, &worker, request = std::move(request), done = std::move(done), epoch = client.epoch.load()] {
            if (const auto response = RunToEnd(request, epoch)) CallBack(done, *response);
            // Lowered only after the callback, so `WaitForTransfers` waits for that as well.
            --client.threadedCount;
            worker.finished = true;
        });
}

HttpResponse Http::SendBlocking(const HttpRequest& request) {
    ++TheClient().threadedCount;
    auto response = RunToEnd(request, TheClient().epoch);
    --TheClient().threadedCount;
    return response.value_or(HttpResponse{.result = HttpResult::ConnectionError, .error = "The game is quitting."});
}

void Http::LoadAhead() { HttpTransfer::LoadAhead(); }

bool Http::IsBusy() { return !TheClient().frameRequests.empty() || TheClient().threadedCount > 0; }

void Http::WaitForTransfers() {
    if (Network::IsStalled()) return;
    // Brings the transfers to their end but delivers nothing: their callbacks still wait for the
    // next `Poll`.
    for (const FrameRequest& request : TheClient().frameRequests) {
        while (!request.transfer->Advance(kWaitSliceMs)) {
        }
    }
    while (TheClient().threadedCount > 0) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

void Http::Shutdown() {
    Client& client = TheClient();
    ++client.epoch;
    // These requests are dropped without a callback.
    client.frameRequests.clear();
    std::list<Worker> workers;  // Joined after the lock is gone; each sees the new epoch within a slice.
    // Declared after the list, so released before the threads are joined. A worker may need this
    // mutex in `Begin`, and joining it under the lock would never end.
    const std::lock_guard lock(client.mutex);
    workers.swap(client.workers);
}

void Http::MapHosts(const std::string& suffix, const std::string& origin) {
    const std::lock_guard lock(TheClient().mutex);
    TheClient().originsBySuffix[suffix] = origin;
}

bool Http::HasMappedHosts() {
    const std::lock_guard lock(TheClient().mutex);
    return !TheClient().originsBySuffix.empty();
}

void Http::SetInterceptor(Interceptor interceptor) {
    const std::lock_guard lock(TheClient().mutex);
    // Affects requests begun from now on; an empty interceptor turns interception off.
    TheClient().interceptor = std::move(interceptor);
}

}  // namespace nuvora
