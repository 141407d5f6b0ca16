#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nuvora {

/// Sent in this order. A line break in a name or value makes the request fail.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers = {};
    std::optional<std::string> body = {};
    /// For the whole transfer; 0 sets no limit.
    double timeoutSeconds = 0;
    /// When set, the body of a successful reply goes to this file instead of memory.
    std::string downloadPath = {};
    bool appendToFile = false;
};

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// The member's name, for logs and reports.
const char* ToString(HttpResult result);

struct HttpResponse {
    /// `ProtocolError` stands for a status outside 200 to 299; the body is still there.
    HttpResult result = HttpResult::InProgress;
    /// 0 when no reply came.
    int status = 0;
    std::string body = {};
    std::string error = {};

    bool IsDone() const { return result != HttpResult::InProgress; }
    bool Succeeded() const { return result == HttpResult::Success; }
};

/// The HTTP client. It speaks http and https only, and verifies certificates.
class Http final {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Interceptor = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    /// Starts a frame-driven request. A later `Poll` fills the returned response and calls `done`,
    /// so a routine can wait for `IsDone()`. Main thread only.
    static std::shared_ptr<const HttpResponse> Send(HttpRequest request, Callback done = {});
    /// Moves the frame-driven requests along without blocking. Called once a frame.
    static void Poll();

    /// Runs the request on a thread of its own, and calls `done` there.
    static void SendInBackground(HttpRequest request, Callback done);
    /// For background threads and tools; the frame must never call it.
    static HttpResponse SendBlocking(const HttpRequest& request);

    /// Starts loading the HTTP library on a thread of its own, so that the first request waits less or not at all.
    static void LoadAhead();

    /// Whether any request has yet to deliver its response.
    static bool IsBusy();
    /// Blocks until the next `Poll` can deliver every frame-driven request and the background ones
    /// have called back. On a stepped clock this makes each request take exactly one frame.
    static void WaitForTransfers();
    /// Abandons every request at once; none calls back any more. Called when the game quits.
    static void Shutdown();

    /// Sends what is addressed to a host ending in `suffix` to `origin` ("http://127.0.0.1:8470").
    static void MapHosts(const std::string& suffix, const std::string& origin);
    static bool HasMappedHosts();
    /// Lets a test see each request and answer it in the server's place.
    static void SetInterceptor(Interceptor interceptor);
};

}  // namespace nuvora
