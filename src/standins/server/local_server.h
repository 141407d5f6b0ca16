#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/reflect.h"
#include "standins/server/router.h"
#include "standins/server/server_folders.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace nuvora {

class ServerState;

/// How every request is met: with status 503; with silence for as long as the fault lasts; with half of the reply; or
/// with status 200 and a page that is no reply at all, as from a hotel's gateway.
enum class ServerFault { None, Down, Stall, Cut, Garbage };
NV_ENUM(ServerFault, None, Down, Stall, Cut, Garbage)

/// Every server that the game talks to, in one, on the loopback interface. See docs/server.md.
class LocalServer final {
public:
    /// Listens from now on; port 0 takes any free one. Throws `std::runtime_error` when it cannot.
    explicit LocalServer(const ServerFolders& folders, int port = 0);
    ~LocalServer();

    /// Such as "http://127.0.0.1:8470".
    std::string Origin() const;

    void SetFault(ServerFault fault);
    void SetDown(bool down) { SetFault(down ? ServerFault::Down : ServerFault::None); }
    /// Changes the server's state between two requests.
    void Administer(const std::function<void(ServerState&)>& change);

private:
    void Listen(int port);
    void Serve(const httplib::Request& request, httplib::Response& response);

    std::mutex _mutex;
    std::unique_ptr<ServerState> _state;
    Router _router;
    ServerFault _fault = ServerFault::None;
    std::condition_variable _faultChanged;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _thread;
};

}  // namespace nuvora
