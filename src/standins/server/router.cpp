/*
 * Keeps the routes in the order they were added and gives a request to the first that matches.
 * Handle owns its copy of the request, so that Match can fill `captures` before the handler reads
 * them.
 */
#include "standins/server/router.h"

#include "base/strings.h"
#include "platform/log.h"

namespace nuvora {
namespace {

std::string ValueOrEmpty(const std::map<std::string, std::string>& map, const std::string& key) {
    const auto it = map.find(key);
    return it != map.end() ? it->second : "";
}

}  // namespace

std::string ServerRequest::Header(std::string_view name) const { return ValueOrEmpty(headers, ToLower(name)); }

std::string ServerRequest::Query(const std::string& name) const { return ValueOrEmpty(query, name); }

void Router::Add(std::string method, std::string_view pattern, Handler handler) {
    _routes.push_back({std::move(method), Split(pattern, '/'), std::move(handler)});
}

ServerReply Router::Handle(ServerRequest request) const {
    try {
        for (const Route& route : _routes) {
            if (route.Match(request)) return route.handler(request);
        }
        return {404, R"({"code":404,"message":"no such path"})"};
    } catch (const std::exception& error) {
        // The reason goes to the log alone; the client gets a fixed text.
        Log::Error("[LocalServer] {}", error.what());
        return {500, R"({"code":500,"message":"server error"})"};
    }
}

bool Router::Route::Match(ServerRequest& request) const {
    const std::vector<std::string> given = Split(request.path, '/');
    // Equal counts keep the index into `segments` below in range.
    if (request.method != method || given.size() != segments.size()) return false;
    // An earlier route may have captured a segment and then failed on a later one.
    request.captures.clear();
    for (size_t i = 0; i < given.size(); ++i) {
        if (segments[i] == "*") {
            request.captures.push_back(given[i]);
        } else if (segments[i] != given[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace nuvora
