#include "platform/http_transfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

#include "platform/time.h"

namespace nuvora {
namespace {

constexpr long kConnectTimeoutSeconds = 30;
constexpr long kMaxRedirects = 5;
constexpr size_t kMaxBodyBytes = size_t{64} << 20;
constexpr size_t kMaxFileBytes = size_t{512} << 20;
/// Also a request without a time limit ends once nothing has moved for this long.
constexpr double kMaxSilenceSeconds = 60;
/// A longer gap between two looks means that the game was suspended, which is not the server's doing.
constexpr double kLongestGapSeconds = 1;

bool BreaksLine(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

bool IsSuccess(int status) { return status >= 200 && status <= 299; }

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _request(std::move(request)) {
    const auto unsafe = [](const auto& header) { return BreaksLine(header.first) || BreaksLine(header.second); };
    if (BreaksLine(_request.url) || std::ranges::any_of(_request.headers, unsafe)) {
        _response = {.result = HttpResult::ConnectionError, .error = "The request holds a line break."};
        return;
    }
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    _easy = curl_easy_init();
    _multi = curl_multi_init();
    Configure();
    AddHeaders();
    curl_multi_add_handle(_multi, _easy);
}

HttpTransfer::HttpTransfer(HttpResponse response) : _response(std::move(response)) {}

HttpTransfer::~HttpTransfer() {
    if (_file) std::fclose(_file);
    if (!_multi) return;
    curl_multi_remove_handle(_multi, _easy);
    curl_easy_cleanup(_easy);
    curl_multi_cleanup(_multi);
    curl_slist_free_all(_headers);
}

void HttpTransfer::Configure() {
    curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str());
    curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, _request.method.c_str());
    curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(_easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, _request.body ? 0L : 1L);
    curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
    curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(_request.timeoutSeconds * 1000));
    curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup.
    curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnData);
    curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    if (!_request.body) return;
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body->size()));
    curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, _request.body->c_str());
}

void HttpTransfer::AddHeaders() {
    bool hasContentType = false;
    for (const auto& [name, value] : _request.headers) {
        _headers = curl_slist_append(_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        hasContentType |= name == "Content-Type";
    }
    // An empty header keeps libcurl from adding one of its own.
    if (!hasContentType) _headers = curl_slist_append(_headers, "Content-Type:");
    _headers = curl_slist_append(_headers, "Expect:");
    curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
}

bool HttpTransfer::Advance(int waitMs) {
    if (_response.IsDone()) return true;
    if (waitMs > 0) curl_multi_poll(_multi, nullptr, 0, waitMs, nullptr);
    int count = 0;
    curl_multi_perform(_multi, &count);
    if (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        Finish(message->data.result);
    } else if (HasFallenSilent()) {
        Finish(CURLE_OPERATION_TIMEDOUT);
    }
    return _response.IsDone();
}

bool HttpTransfer::HasFallenSilent() {
    curl_off_t sent = 0;
    curl_easy_getinfo(_easy, CURLINFO_SIZE_UPLOAD_T, &sent);
    const size_t moved = _received + static_cast<size_t>(sent);
    const double now = Time::Real();
    const double gap = std::min(now - std::exchange(_lastLook, now), kLongestGapSeconds);
    _silence = std::exchange(_movedAtLastLook, moved) == moved ? _silence + gap : 0;
    return _silence > kMaxSilenceSeconds;
}

void HttpTransfer::Finish(int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    if (code == CURLE_OK && !Store("")) code = CURLE_WRITE_ERROR;  // An empty reply still makes its file.
    if (_file && std::fclose(std::exchange(_file, nullptr)) != 0) code = CURLE_WRITE_ERROR;

    if (code != CURLE_OK) {
        const bool local = code == CURLE_WRITE_ERROR;
        _response = {.result = local ? HttpResult::DataProcessingError : HttpResult::ConnectionError,
                     .error = curl_easy_strerror(code)};
        return;
    }
    _response.status = Status();
    _response.result = IsSuccess(_response.status) ? HttpResult::Success : HttpResult::ProtocolError;
    if (!_response.Succeeded()) _response.error = "HTTP " + std::to_string(_response.status);
}

bool HttpTransfer::Store(std::string_view bytes) {
    _received += bytes.size();
    if (_request.downloadPath.empty() || !IsSuccess(Status())) {
        _response.body += bytes;
        return _response.body.size() <= kMaxBodyBytes;
    }
    if (!_file) _file = std::fopen(_request.downloadPath.c_str(), _request.appendToFile ? "abe" : "wbe");
    return _file && _received <= kMaxFileBytes && std::fwrite(bytes.data(), 1, bytes.size(), _file) == bytes.size();
}

int HttpTransfer::Status() const {
    long status = 0;
    curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

size_t HttpTransfer::OnData(char* data, size_t size, size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->Store({data, size * count}) ? size * count : 0;
}

}  // namespace nuvora
