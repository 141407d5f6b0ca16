/*
 * Carries one HTTP request through libcurl, whose functions are looked up at run time. The
 * constructor checks the request and sets up an easy handle inside a multi handle of its own.
 * Repeated calls to `Advance` then move the bytes, which libcurl passes through `OnData` to
 * `Store`, until `Finish` turns the outcome into the response. A request refused at the start gets
 * a finished response and no handles, so `Advance` returns at once and the destructor has nothing
 * of libcurl's to release.
 */
#include "platform/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/shared_library.h"
#include "platform/time.h"

namespace nuvora {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
// 64 MiB for a reply held in memory, against 512 MiB for one written to a file.
constexpr size_t kMaxBodyBytes = size_t{64} << 20;
constexpr size_t kMaxFileBytes = size_t{512} << 20;
/// Also a request without a time limit ends once nothing has moved for this long.
constexpr double kMaxSilenceSeconds = 60;
/// A longer gap between two looks means that the game was suspended, which is not the server's doing.
constexpr double kLongestGapSeconds = 1;

// The explicit length of 3 puts the NUL into the search set, where a plain C string would end
// before it. A NUL in the text would also cut short what `c_str()` hands to libcurl.
bool BreaksLine(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

bool IsSuccess(int status) { return status >= 200 && status <= 299; }

}  // namespace

/// libcurl brings in the libraries of every protocol that it knows, while the game speaks two, so the process starts
/// without them and looks up what it calls.
struct HttpTransfer::Library {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_add_handle) addHandle = nullptr;
    decltype(&curl_multi_remove_handle) removeHandle = nullptr;
    decltype(&curl_multi_poll) poll = nullptr;
    decltype(&curl_multi_perform) perform = nullptr;
    decltype(&curl_multi_info_read) infoRead = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    /// Empty once every function is there and the library is ready.
    std::string error;
};

namespace {

HttpTransfer::Library LoadCurl() {
    SharedLibrary library("libcurl.so.4");
    HttpTransfer::Library curl;
    library.Find(curl.globalInit, "curl_global_init");
    library.Find(curl.easyInit, "curl_easy_init");
    library.Find(curl.easyCleanup, "curl_easy_cleanup");
    library.Find(curl.setopt, "curl_easy_setopt");
    library.Find(curl.getinfo, "curl_easy_getinfo");
    library.Find(curl.strerror, "curl_easy_strerror");
    library.Find(curl.multiInit, "curl_multi_init");
    library.Find(curl.multiCleanup, "curl_multi_cleanup");
    library.Find(curl.addHandle, "curl_multi_add_handle");
    library.Find(curl.removeHandle, "curl_multi_remove_handle");
    library.Find(curl.poll, "curl_multi_poll");
    library.Find(curl.perform, "curl_multi_perform");
    library.Find(curl.infoRead, "curl_multi_info_read");
    library.Find(curl.slistAppend, "curl_slist_append");
    library.Find(curl.slistFreeAll, "curl_slist_free_all");
    curl.error = library.Error();
    // Nothing may be called through the table unless every lookup worked, so the start depends on
    // an empty error.
    if (curl.error.empty() && curl.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) curl.error = "libcurl failed to start.";
    return curl;
}

LibraryTable<HttpTransfer::Library> curlLibrary(LoadCurl);

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)) {
    const auto unsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (BreaksLine(_request.url) || std::ranges::any_of(_request.headers, unsafe)) {
        _response = {.result = HttpResult::ConnectionError, .error = "The request holds a line break."};
        return;
    }
    _curl = &curlLibrary.Get();
    if (!_curl->error.empty()) {
        _response = {.result = HttpResult::ConnectionError, .error = _curl->error};
        return;
    }
    _easy = _curl->easyInit();
    _multi = _curl->multiInit();
    Configure();
    AddHeaders();
    // The handle joins last, with all its options set. Nothing is sent before the first `Advance`
    // calls `perform`.
    _curl->addHandle(_multi, _easy);
}

void HttpTransfer::LoadAhead() { curlLibrary.LoadAhead(); }

HttpTransfer::HttpTransfer(HttpResponse response) : _response(std::move(response)) {}

HttpTransfer::~HttpTransfer() {
    // Still open only when the transfer is abandoned before `Finish`.
    if (_file) std::fclose(_file);
    if (!_multi) return;
    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the header list goes last because libcurl uses it without copying it.
    _curl->removeHandle(_multi, _easy);
    _curl->easyCleanup(_easy);
    _curl->multiCleanup(_multi);
    _curl->slistFreeAll(_headers);
}

void HttpTransfer::Configure() {
    _curl->setopt(_easy, CURLOPT_URL, _request.url.c_str());
    _curl->setopt(_easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    _curl->setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    _curl->setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // A request with a body does not follow redirects: a 302 then ends as `ProtocolError` with
    // status 302.
    _curl->setopt(_easy, CURLOPT_FOLLOWLOCATION, _request.body ? 0L : 1L);
    _curl->setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    _curl->setopt(_easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    // 2.5 seconds become 2500 ms, and 0 stays 0, which libcurl also takes as no limit.
    _curl->setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
    // Transfers may run on several threads, where libcurl must not use signals for its timeouts.
    _curl->setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    _curl->setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup.
    _curl->setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
    _curl->setopt(_easy, CURLOPT_WRITEDATA, this);
    if (!_request.body) return;
    // The explicit size lets the body contain NUL bytes. libcurl keeps only the pointer to the
    // body, so `_request` must stay unchanged for as long as the handle lives.
    _curl->setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
    _curl->setopt(_easy, CURLOPT_POSTFIELDS, _request.body->c_str());
}

void HttpTransfer::AddHeaders() {
    bool hasContentType = false;
    for (const auto& [name, value] : _request.headers) {
        // libcurl drops a header written as "X-Name:" with nothing after it. The form "X-Name;"
        // makes it send the header with an empty value.
        _headers = _curl->slistAppend(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        hasContentType |= name == "Content-Type";
    }
    // An empty header keeps libcurl from adding one of its own.
    if (!hasContentType) _headers = _curl->slistAppend(_headers, "Content-Type:");
    // Otherwise libcurl may announce a large body with "Expect: 100-continue" and hold it back
    // while it waits for the server's consent.
    _headers = _curl->slistAppend(_headers, "Expect:");
    _curl->setopt(_easy, CURLOPT_HTTPHEADER, _headers);
}

bool HttpTransfer::Advance(int waitMs) {
    if (_response.IsDone()) return true;
    if (waitMs > 0) _curl->poll(_multi, nullptr, 0, waitMs, nullptr);
    int count = 0;
    _curl->perform(_multi, &count);
    // The multi handle holds a single transfer, so a message can only be about this one. `count`
    // is required by both calls, but its value is not used.
    if (const CURLMsg* message = _curl->infoRead(_multi, &count)) {
        Finish(message->data.result);
    } else if (HasFallenSilent()) {
        Finish(CURLE_OPERATION_TIMEDOUT);
    }
    return _response.IsDone();
}

// Adds up the time in which neither direction moved a byte; any progress sets the sum back to 0.
// Each look adds at most one second: looks half a second apart add 0.5 each, while a suspension of
// 300 seconds adds just 1. It therefore takes more than sixty looks to give up, however long the
// gaps are.
bool HttpTransfer::HasFallenSilent() {
    curl_off_t sent = 0;
    _curl->getinfo(_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    const size_t moved = _received + static_cast<size_t>(sent);
    const double now = Time::Real();
    const double gap = std::min(now - std::exchange(_lastLook, now), kLongestGapSeconds);
    _silence = std::exchange(_movedAtLastLook, moved) == moved ? _silence + gap : 0;
    return _silence > kMaxSilenceSeconds;
}

void HttpTransfer::Finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK && !Store("")) code = CURLE_WRITE_ERROR;  // An empty reply still makes its file.
    // Closing writes out what is still buffered, so a full disk may show only here. The exchange
    // keeps the destructor from closing the file again.
    if (_file && std::fclose(std::exchange(_file, nullptr)) != 0) code = CURLE_WRITE_ERROR;

    if (code != CURLE_OK) {
        // `OnData` refusing bytes also arrives as this code, so a reply over the size limit counts
        // as a local failure like a failed write.
        const bool local = code == CURLE_WRITE_ERROR;
        // Replaces the whole response: a partly received body is dropped and the status is 0. A
        // partly written download stays on disk.
        _response = {.result = local ? HttpResult::DataProcessingError : HttpResult::ConnectionError,
                     .error = _curl->strerror(code)};
        return;
    }
    _response.status = Status();
    _response.result = IsSuccess(_response.status) ? HttpResult::Success : HttpResult::ProtocolError;
    if (!_response.Succeeded()) _response.error = "HTTP " + std::to_string(_response.status);
}

bool HttpTransfer::Store(std::string_view bytes) {
    _received += bytes.size();
    // The status is known before the body arrives, so the text of a 404 goes to memory and never
    // into the download file.
    if (_request.downloadPath.empty() || !IsSuccess(Status())) {
        _response.body += bytes;
        return _response.body.size() <= kMaxBodyBytes;
    }
    // Opened at the first successful bytes, so a failed request leaves an existing file untouched.
    // The "e" keeps child processes from inheriting the file.
    if (!_file) _file = std::fopen(_request.downloadPath.c_str(), _request.appendToFile ? "abe" : "wbe");
    return _file && _received <= kMaxFileBytes && std::fwrite(bytes.data(), 1, bytes.size(), _file) == bytes.size();
}

int HttpTransfer::Status() const {
    long status = 0;
    _curl->getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

size_t HttpTransfer::OnData(char* data, size_t size, size_t count, void* self) {
    // Returning fewer bytes than were offered tells libcurl to abort the transfer.
    return static_cast<HttpTransfer*>(self)->Store({data, size * count}) ? size * count : 0;
}

}  // namespace nuvora
