/*
 * Runs the backend inside the process on the loopback address and can simulate faults. The
 * constructor fills the router, then binds the port and starts the listening thread. Each request
 * goes through Serve, which holds one mutex from the choice of fault to the finished response, so
 * the routes need no locks of their own. SetFault and Administer take the same mutex to act
 * between requests.
 */
#include "standins/server/local_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "base/strings.h"
#include "standins/server/accounts.h"
#include "standins/server/ad_units.h"
#include "standins/server/archives.h"
#include "standins/server/game_backend.h"
#include "standins/server/mailbox.h"
#include "standins/server/server_state.h"

#ifdef __SANITIZE_THREAD__
// The library is built without the sanitizer, which therefore misses the guards of its static tables.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\n"; }
#endif

namespace nuvora {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kThreads = 2;
constexpr size_t kMaxRequestBytes = size_t{16} << 20;
// Neither valid JSON nor valid UTF-8, though it is sent with status 200, so a client has to notice
// from the body.
constexpr const char* kGarbage = "<html>Welcome, guest! {\"code\": \xFF\xFE\x01";

ServerRequest Translate(const httplib::Request& from) {
    ServerRequest request{.method = from.method, .path = from.path, .body = from.body};
    request.query.insert(from.params.begin(), from.params.end());
    // HTTP header names ignore case, so they are stored in one spelling.
    for (const auto& [name, value] : from.headers) request.headers.emplace(ToLower(name), value);
    return request;
}

/// Announces the whole length, and hangs up half way.
void SendHalf(const ServerReply& reply, httplib::Response& response) {
    response.set_content_provider(reply.body.size(), reply.contentType,
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

void Configure(httplib::Server& http) {
    // The library takes ownership of the pool.
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    http.set_payload_max_length(kMaxRequestBytes);
    // One request per connection, so that idle connections do not occupy the few threads.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(1);
    http.set_tcp_nodelay(true);
    // The library's own choice would let a second server share the port unnoticed.
    http.set_socket_options([](socket_t socket) {
        const int on = 1;
        // Lets a restarted server bind the port again while old connections are still closing.
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        // Keeps a child process that runs another program from inheriting the socket and holding
        // the port.
        fcntl(socket, F_SETFD, FD_CLOEXEC);
    });
}

}  // namespace

LocalServer::LocalServer(const ServerFolders& folders, int port)
    : _state(std::make_unique<ServerState>(folders)), _http(std::make_unique<httplib::Server>()) {
    AddAccountRoutes(_router, *_state);
    AddMailRoutes(_router, *_state);
    AddArchiveRoutes(_router, *_state);
    AddGameBackendRoutes(_router, *_state);
    AddAdUnitRoutes(_router, *_state);

    // The handler holds a plain pointer to this object, so the destructor must end the thread
    // before the members go.
    const httplib::Server::Handler serve = std::bind_front(&LocalServer::Serve, this);
    Configure(*_http);
    _http->Get(".*", serve).Post(".*", serve).Put(".*", serve);
    Listen(port);
}

LocalServer::~LocalServer() {
    SetFault(ServerFault::Down);  // Lets stalled requests go.
    // Ends the listening loop, so that the join below can return; destroying a thread that was not
    // joined would end the program.
    _http->stop();
    _thread.join();
}

std::string LocalServer::Origin() const { return fmt::format("http://{}:{}", kLoopback, _port); }

void LocalServer::SetFault(ServerFault fault) {
    const std::lock_guard lock(_mutex);
    _fault = fault;
    _faultChanged.notify_all();
}

void LocalServer::Administer(const std::function<void(ServerState&)>& change) {
    // The change runs between requests. It must not call SetFault or Administer, which take the
    // mutex already held here.
    const std::lock_guard lock(_mutex);
    change(*_state);
}

void LocalServer::Listen(int port) {
    // Port 0 lets the system choose a free one, which Origin then reports. Any failure ends as a
    // negative port.
    _port = port == 0 ? _http->bind_to_any_port(kLoopback) : _http->bind_to_port(kLoopback, port) ? port : -1;
    if (_port < 0) throw std::runtime_error("The local server cannot listen on port " + std::to_string(port) + ".");
    _thread = std::thread([this] { _http->listen_after_bind(); });
    // A stop that came before the server runs would be missed.
    while (!_http->is_running()) std::this_thread::yield();
}

void LocalServer::Serve(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(_mutex);
    // The wait releases the mutex, so SetFault can still get in and end the stall.
    _faultChanged.wait(lock, [this] { return _fault != ServerFault::Stall; });
    // Down and Garbage answer without the router, so the state stays untouched. Cut does run the
    // request, so its changes are kept though the client gets half a reply.
    const ServerReply reply = _fault == ServerFault::Down      ? ServerReply{503, "The server is down.", "text/plain"}
                              : _fault == ServerFault::Garbage ? ServerReply{200, kGarbage, "text/html"}
                                                               : _router.Handle(Translate(request));
    response.status = reply.status;
    _fault == ServerFault::Cut ? SendHalf(reply, response) : response.set_content(reply.body, reply.contentType);
}

}  // namespace nuvora
