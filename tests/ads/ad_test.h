/// The fixture for the ad engine as a whole: the mediation stand-in, and the local server over real HTTP.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "platform/crypto.h"
#include "platform/data_folder.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "standins/ads/mediation_stand_in.h"
#include "standins/server/local_server.h"
#include "support/engine_test.h"

namespace nuvora {

class AdTest : public EngineTest {
public:
    AdTest() {
        std::filesystem::create_directories(home);
        // The server gets the same secret and key that Start hands to the engine; a token made
        // with another secret is answered with 401.
        Settings::Set("ad_config.hmac_secret", kSecret);
        Settings::Set("ad_config.aes_key_id", "key");
        Settings::Set("ad_config.aes_key_base64", aesKey);
        Settings::Set("standins.mediation.country", "us");
        Host::Provide<Mediation>(mediation);
        server = std::make_unique<LocalServer>(ServerFolders{.shipped = SourceDir() / "content/server", .home = home});
        // The endpoint lies under a top-level name that is reserved and does not resolve, so its
        // requests reach the local server through this mapping.
        Http::MapHosts(".invalid", server->Origin());
    }

    ~AdTest() override {
        // The server was given the home folder, so it goes before the folder is deleted.
        server.reset();
        std::filesystem::remove_all(home);
    }

protected:
    using Lines = std::vector<std::string>;
    using Fill = MediationStandIn::Fill;

    static constexpr const char* kEndpoint = "https://ads.nuvora.invalid/ad-units";
    static constexpr const char* kSecret = "secret";

    // The process id keeps test processes that run at the same time out of each other's files.
    const std::filesystem::path home =
        std::filesystem::temp_directory_path() / ("nuvora-ads-" + std::to_string(getpid()));
    // 32 bytes, the key length of AES-256.
    const std::string aesKey = Crypto::ToBase64(std::string(32, 'k'));
    const std::shared_ptr<MediationStandIn> mediation = std::make_shared<MediationStandIn>();
    std::unique_ptr<LocalServer> server;
};

}  // namespace nuvora
