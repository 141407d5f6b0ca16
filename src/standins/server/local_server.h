#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "standins/server/router.h"
#include "standins/server/server_folders.h"

namespace httplib {
class Server;
}

namespace nuvora {

class ServerState;

/// Every server that the game talks to, in one, on the loopback interface. See docs/server.md.
class LocalServer final {
public:
    /// Listens from now on; port 0 takes any free one. Throws `std::runtime_error` when it cannot.
    explicit LocalServer(const ServerFolders& folders, int port = 0);
    ~LocalServer();

    /// Such as "http://127.0.0.1:8470".
    std::string Origin() const;

    /// While it is down, every request gets status 503.
    void SetDown(bool down) { _down = down; }
    /// Changes the server's state between two requests.
    void Administer(const std::function<void(ServerState&)>& change);

private:
    void Listen(int port);
    ServerReply Serve(ServerRequest request);

    std::mutex _mutex;
    std::unique_ptr<ServerState> _state;
    Router _router;
    std::atomic<bool> _down = false;
    std::unique_ptr<httplib::Server> _http;
    int _port = 0;
    std::thread _thread;
};

}  // namespace nuvora
