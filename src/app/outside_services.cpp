#include "app/outside_services.h"

#include "platform/data_folder.h"
#include "platform/host.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/network.h"
#include "platform/settings.h"
#include "services/userservice/http_user_service_library.h"
#include "standins/ads/mediation_stand_in.h"
#include "standins/ads/revenue_stand_ins.h"
#include "standins/ads/test_ad_screens.h"
#include "standins/attribution_stand_in.h"
#include "standins/crash_stand_in.h"
#include "standins/haptics_stand_in.h"
#include "standins/logger_stand_in.h"
#include "standins/notification_stand_in.h"
#include "standins/server/local_server.h"
#include "standins/social_stand_in.h"
#include "standins/store/purchase_stand_in.h"
#include "standins/store_review_stand_in.h"

namespace nuvora {
namespace {

/// In the setting "hosts", this stands for a server inside the game's own process.
constexpr const char* kInProcess = "local";

// Starts the server on first use, so it runs only if some host is mapped to it, and later entries
// share the same one. If construction throws, nothing has been provided, and the next such entry
// tries again.
const LocalServer& InProcessServer() {
    if (!Host::Find<LocalServer>()) {
        Host::Provide(std::make_shared<LocalServer>(ServerFolders::OfContent(DataFolder::Path() / "server")));
        const auto fault = ParseEnum<ServerFault>(Settings::GetString("standins.server.fault"));
        // A setting that names no known fault counts as None. The comparison below is then false
        // as well, since an empty optional equals no value.
        Host::Get<LocalServer>().SetFault(fault.value_or(ServerFault::None));
        Network::SetStalled(fault == ServerFault::Stall);
    }
    return Host::Get<LocalServer>();
}

void MapHosts() {
    for (const auto& [suffix, origin] : Settings::Section("hosts")) {
        // The handler sits inside the loop, so one entry that fails does not stop the others from
        // being mapped.
        try {
            // An empty origin leaves that suffix unmapped.
            if (!origin.empty()) Http::MapHosts(suffix, origin == kInProcess ? InProcessServer().Origin() : origin);
        } catch (const std::runtime_error& error) {
            Log::Error("Playing offline, since the local server did not start: {}", error.what());
        }
    }
}

void ProvideAdServices() {
    const auto mediation = std::make_shared<MediationStandIn>();
    // The type argument registers the object under its interface, which is the type that callers
    // look up.
    Host::Provide<Mediation>(mediation);
    // The test screens get the very mediation object that Host hands out, so both work on the same
    // ads.
    Host::Provide(std::make_shared<TestAdScreens>(mediation));
    Host::Provide<FirebaseAnalytics>(std::make_shared<FirebaseStandIn>());
    Host::Provide<Mintegral>(std::make_shared<MintegralStandIn>());
}

}  // namespace

void StartOutsideServices() {
    MapHosts();
    ProvideAdServices();
    Host::Provide<CrashService>(std::make_shared<CrashStandIn>());
    Host::Provide<HapticsBridge>(std::make_shared<HapticsStandIn>());
    Host::Provide<NotificationManager>(std::make_shared<NotificationStandIn>());
    Host::Provide<SocialService>(std::make_shared<SocialStandIn>());
    Host::Provide<PurchaseService>(std::make_shared<PurchaseStandIn>());
    Host::Provide<StoreReview>(std::make_shared<StoreReviewStandIn>());
    Host::Provide<LoggerLibrary>(std::make_shared<LoggerStandIn>());
    Host::Provide<UserServiceLibrary>(std::make_shared<QZUserService::HttpUserServiceLibrary>());
    Host::Provide<AttributionService>(std::make_shared<AttributionStandIn>());
}

// Replaces the server with null, which drops Host's reference. The application does this before it
// closes the data folder, where the server has its own folder.
void StopOutsideServices() { Host::Provide<LocalServer>(nullptr); }

}  // namespace nuvora
