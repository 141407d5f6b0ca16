/// The services with their stand-ins and the local server, and a way to answer in the server's place.
#pragma once

#include <gmock/gmock.h>
#include <deque>
#include <string>
#include <vector>

#include "app/outside_services.h"
#include "base/strings.h"
#include "engine/assets/assets.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "standins/logger_stand_in.h"
#include "standins/server/local_server.h"
#include "support/engine_test.h"

namespace nuvora {

class ServicesTest : public EngineTest {
public:
    // The order matters: the settings file lies in the mounted content, so the mount comes before
    // the load. The interceptor goes in after the services have started, so requests begins with
    // what is sent from then on.
    ServicesTest() {
        MountContent();
        Settings::Load(Assets::Folder() / "settings.json");
        StartOutsideServices();
        Http::SetInterceptor([this](const HttpRequest& request) -> std::optional<HttpResponse> {
            // Leaving before the two members are touched matters, because neither has a lock.
            if (Contains(request.url, "/ad-units/")) return std::nullopt;  // These come from other threads.
            requests.push_back(request);
            // Both an empty queue and an empty entry pass the request to the server; the entry
            // does so for one request only.
            if (canned.empty()) return std::nullopt;
            std::optional<HttpResponse> response = std::move(canned.front());
            canned.pop_front();
            return response;
        });
    }
    ~ServicesTest() override {
        // The interceptor writes to members through this, so Http is shut down before they are
        // destroyed.
        Http::Shutdown();
        StopOutsideServices();
    }

protected:
    static LocalServer& Server() { return Host::Get<LocalServer>(); }
    static void PutOnServer(const std::string& file, std::string_view text) {
        Files::Write(DataFolder::Path() / "server" / file, text);
    }

    static HttpResponse Raw(std::string body) { return {HttpResult::Success, 200, std::move(body)}; }
    // Builds the reply envelope around the encrypted data. The code goes into the body only; the
    // HTTP status stays 200 whatever it is.
    static HttpResponse Sealed(std::string_view data, int code = 200, const char* key = "backend.aes_key") {
        const std::string cipher = Crypto::ToBase64(Crypto::AesEcbEncrypt(data, Settings::GetString(key)));
        return Raw(R"({"code":)" + std::to_string(code) + R"(,"message":"note","data":")" + cipher + R"("})");
    }
    // Undoes the encryption of a request body with the default key of Sealed. It throws if the
    // request has no body.
    static std::string PayloadOf(const HttpRequest& request) {
        const std::string cipher = json::ToText(*json::Member(*json::Parse(request.body.value()), "data"));
        return Crypto::AesEcbDecrypt(Crypto::FromBase64(cipher), Settings::GetString("backend.aes_key"));
    }

    // The cast is to a reference, so it throws std::bad_cast if another kind of logger is
    // registered.
    static const LoggerStandIn& Logger() { return dynamic_cast<LoggerStandIn&>(Host::Get<LoggerLibrary>()); }
    /// The parameters of each event of this name, as JSON text.
    static std::vector<std::string> Events(std::string_view name) {
        std::vector<std::string> found;
        for (const Journal::Entry& entry : Logger().Events().Entries()) {
            if (entry.name == name) found.push_back(entry.data);
        }
        return found;
    }

    std::vector<HttpRequest> requests;
    /// Replies to the next requests; an empty one lets the server answer.
    std::deque<std::optional<HttpResponse>> canned;
};

}  // namespace nuvora
