#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/http.h"

struct curl_slist;

namespace nuvora {

/// One request as libcurl sees it. Only `Http` uses this.
class HttpTransfer final {
public:
    /// The functions of libcurl that a transfer calls.
    struct Library;

    /// A request that cannot be sent is done at once, with its error.
    explicit HttpTransfer(HttpRequest request);
    /// A transfer whose outcome is already known.
    explicit HttpTransfer(HttpResponse response);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Starts loading libcurl on a thread of its own, so that the first request waits less or not at all.
    static void LoadAhead();

    /// Does what can be done, waiting at most so long for the network. True once the transfer is over.
    bool Advance(int waitMs = 0);
    HttpResponse& Response() { return _response; }

private:
    void Configure();
    void AddHeaders();
    bool HasFallenSilent();
    void Finish(int curlCode);
    bool Store(std::string_view bytes);
    int Status() const;
    static size_t OnData(char* data, size_t size, size_t count, void* self);

    HttpRequest _request;
    HttpResponse _response;
    const Library* _curl = nullptr;
    void* _easy = nullptr;
    void* _multi = nullptr;
    curl_slist* _headers = nullptr;
    std::FILE* _file = nullptr;
    size_t _received = 0;
    size_t _movedAtLastLook = 0;
    double _lastLook = 0;
    double _silence = 0;
};

}  // namespace nuvora
