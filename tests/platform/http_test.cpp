/*
 * Exercises the HTTP client against a raw loopback socket, to which a mapped host name leads.
 * Answer plays the server on another thread for one connection, and Fetch drives one request from
 * Send through WaitForTransfers to Poll, which is what delivers the response. An Answer must be
 * started only when a request will reach it, since its future waits for the thread when destroyed
 * or replaced. Connections that nobody accepts stay open in the listen queue, which is how the
 * tests get a silent server.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <future>

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/main_thread.h"
#include "platform/network.h"
#include "platform/url.h"

namespace nuvora {
namespace {

/// A bare socket behind "https://api.test.invalid". It says nothing unless told to.
class HttpTest : public testing::Test {
public:
    HttpTest() {
        // The port is left at zero, so the system picks a free one, and getsockname reads it back
        // for the mapping.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_socket, 8);
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
        Http::MapHosts(".test.invalid", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));
    }
    ~HttpTest() override { close(_socket); }

protected:
    /// Answers the next request once it has ended in `end`, and yields its bytes.
    std::future<std::string> Answer(int status, std::string body, std::string end = "\r\n\r\n") {
        // Everything but the socket is captured by copy, because the thread outlives this call.
        return std::async(std::launch::async, [=, this] {
            const int peer = accept(_socket, nullptr, nullptr);
            std::string request;
            // Reading stops at `end`, or when the peer closes. A request with a body must pass the
            // body's last bytes as `end`, or the blank line after the headers would stop the
            // reading too early.
            for (char byte = 0; !request.ends_with(end) && read(peer, &byte, 1) == 1;) request += byte;
            const std::string reply = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n\r\n" + body;
            EXPECT_GT(write(peer, reply.data(), reply.size()), 0);
            // The reply states no length, so closing the connection is what marks the end of its
            // body.
            close(peer);
            return request;
        });
    }

    static HttpResponse Fetch(HttpRequest request) {
        const auto response = Http::Send(std::move(request));
        Http::WaitForTransfers();
        // The transfer is over by now, but the caller must not see that before it polls.
        EXPECT_FALSE(response->IsDone()) << "only Poll delivers";
        Http::Poll();
        return *response;
    }

    const std::string kUrl = "https://api.test.invalid/a?b=1";
    int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(HttpTest, SendsMethodOrderedHeadersAndBodyToTheMappedHost) {
    auto seen = Answer(200, "fine", "payload");
    EXPECT_EQ(Fetch({kUrl, "PUT", {{"Zed", "1"}, {"Abe", "2"}}, "payload"}).body, "fine");
    const std::string request = seen.get();
    EXPECT_TRUE(request.starts_with("PUT /a?b=1 "));
    // Zed stays ahead of Abe, so headers go out in the order given, not sorted.
    EXPECT_NE(request.find("Zed: 1\r\nAbe: 2\r\n"), request.npos);
    EXPECT_EQ(request.find("Content-Type"), request.npos);
    EXPECT_FALSE(Http::IsBusy());
}

TEST_F(HttpTest, DownloadsOnlySuccessfulRepliesToTheFile) {
    const std::string path = DataFolder::Path() / "bundle";
    auto seen = Answer(404, "missing");
    // An error reply keeps its body in memory and leaves no file behind.
    const HttpResponse missing = Fetch({.url = kUrl, .downloadPath = path});
    EXPECT_EQ(missing.result, HttpResult::ProtocolError);
    EXPECT_EQ(missing.body, "missing");
    EXPECT_FALSE(Files::Exists(path));

    seen = Answer(200, "bytes");
    EXPECT_TRUE(Fetch({.url = kUrl, .downloadPath = path}).Succeeded());
    EXPECT_EQ(Files::Read(path), "bytes");

    seen = Answer(200, "bytes");
    // The previous step made `path` a plain file, so nothing can be created below it and the
    // download fails although the server answered 200.
    EXPECT_EQ(Fetch({.url = kUrl, .downloadPath = path + "/below"}).result, HttpResult::DataProcessingError);
}

TEST_F(HttpTest, FailsOnSilenceAndOnWhatMustNotBeSent) {
    // In turn: a server that accepts but stays silent, a header value with a line break that would
    // start another header, a scheme other than HTTP, and a host without a mapping.
    const HttpRequest requests[] = {{.url = kUrl, .timeoutSeconds = 0.05},
                                    {.url = kUrl, .headers = {{"User-Id", "a\r\nEvil: 1"}}},
                                    {.url = "file:///etc/passwd"},
                                    {.url = "https://unmapped.invalid/"}};
    for (const HttpRequest& request : requests)
        EXPECT_EQ(Fetch(request).result, HttpResult::ConnectionError) << request.url;
    Network::OverrideReachable(false);
    EXPECT_EQ(Fetch({kUrl}).result, HttpResult::ConnectionError);

    EXPECT_EQ(Url::Escape("a/../b?c=é"), "a%2F..%2Fb%3Fc%3D%C3%A9");
    // Dots pass unescaped inside longer text, but a bare ".." would be read as a step up in the
    // path.
    EXPECT_EQ(Url::Escape(".."), "%2E%2E");
}

TEST_F(HttpTest, BackgroundRequestsCallBackElsewhereAndQuittingWaitsForNone) {
    auto seen = Answer(200, "fine");
    std::string heard;
    // Writes "main" if called on the main thread and the body otherwise, so `heard` shows both
    // that the callback ran and where.
    const auto listen = [&heard](const HttpResponse& response) {
        heard += MainThread::IsCurrent() ? "main" : response.body + ".";
    };
    Http::SendInBackground({kUrl}, listen);
    Http::WaitForTransfers();
    // No Poll has run yet, so a background callback does not depend on one.
    EXPECT_EQ(heard, "fine.");

    // Nobody answers these, and they have no time limit.
    Http::SendInBackground({kUrl}, listen);
    Http::Send({kUrl}, listen);
    Http::Poll();
    EXPECT_TRUE(Http::IsBusy());
    // Shutdown drops both requests without calling back, so `heard` keeps its earlier text even
    // after another Poll.
    Http::Shutdown();
    Http::Poll();
    EXPECT_FALSE(Http::IsBusy());
    EXPECT_EQ(heard, "fine.");
}

TEST_F(HttpTest, NoFrameWaitsForAServerThatIsDownSilentOrCutOff) {
    const int closed = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(closed, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(closed, reinterpret_cast<sockaddr*>(&address), &size);
    // The port was free a moment ago and now has no listener, so connecting to it is refused.
    close(closed);
    Http::MapHosts(".down.invalid", "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)));

    // The first request that gets through has half a reply, then nothing; the second is never read.
    std::promise<void> cutOff;
    auto cut = std::async(std::launch::async, [this, let = cutOff.get_future()] {
        const int peer = accept(_socket, nullptr, nullptr);
        std::string request;
        for (char byte = 0; !request.ends_with("\r\n\r\n") && read(peer, &byte, 1) == 1;) request += byte;
        // Promises 100 bytes and sends 4, so the client keeps waiting until the connection closes.
        const std::string half = "HTTP/1.1 200 X\r\nContent-Length: 100\r\n\r\nhalf";
        EXPECT_GT(write(peer, half.data(), half.size()), 0);
        let.wait();
        close(peer);
    });
    const auto first = Http::Send({kUrl}), second = Http::Send({kUrl}),
               down = Http::Send({"https://api.down.invalid/"});
    // Polls for the given time and returns the longest single call in seconds, since one slow call
    // is enough to hold up a frame.
    const auto polls = [](double seconds) {
        using Clock = std::chrono::steady_clock;
        Clock::duration longest{};
        for (const auto end = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < end;) {
            const auto start = Clock::now();
            Http::Poll();
            longest = std::max(longest, Clock::now() - start);
        }
        return std::chrono::duration<double>(longest).count();
    };
    EXPECT_LT(polls(1), 0.25);
    EXPECT_EQ(down->result, HttpResult::ConnectionError);
    EXPECT_FALSE(first->IsDone() || second->IsDone());

    // The server thread waits for this before it closes, so waiting for the thread first would
    // never end.
    cutOff.set_value();
    cut.wait();
    EXPECT_LT(polls(0.5), 0.25);
    // Either request may have been the one accepted, so the check asks only that exactly one has
    // ended.
    EXPECT_NE(first->IsDone(), second->IsDone()) << "the cut one ends, the silent one waits on";
    for (const auto& response : {first, second}) EXPECT_NE(response->result, HttpResult::Success);
    // The silent request has no time limit and has to be ended here.
    Http::Shutdown();
}

}  // namespace
}  // namespace nuvora
