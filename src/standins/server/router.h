#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nuvora {

struct ServerRequest {
    std::string method;
    /// Decoded, without the query.
    std::string path;
    std::map<std::string, std::string> query = {};
    /// Names in lower case.
    std::map<std::string, std::string> headers = {};
    std::string body = {};
    /// The path segments that the route's "*" stood for, in order.
    std::vector<std::string> captures = {};

    /// Empty when absent.
    std::string Header(std::string_view name) const;
    std::string Query(const std::string& name) const;
};

struct ServerReply {
    int status = 200;
    std::string body = {};
    std::string contentType = "application/json";
};

/// Finds the handler of a request. The server runs one handler at a time, on a thread of its own.
class Router final {
public:
    using Handler = std::function<ServerReply(const ServerRequest&)>;

    /// In the pattern a "*" stands for one whole path segment: "/users/*/inbox".
    void Add(std::string method, std::string_view pattern, Handler handler);
    /// 404 when no route fits; 500 when the handler throws.
    ServerReply Handle(ServerRequest request) const;

private:
    struct Route {
        std::string method;
        std::vector<std::string> segments;
        Handler handler;

        bool Match(ServerRequest& request) const;
    };

    std::vector<Route> _routes;
};

}  // namespace nuvora
