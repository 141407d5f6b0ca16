#include "services/userservice/http_user_service_library.h"

#include "engine/scene/node.h"
#include "platform/other_thread.h"

namespace nuvora::QZUserService {

QZUserServiceSDKEditor& HttpUserServiceLibrary::Client() {
    if (!_client) _client = Node::Create("QZUserServiceSDK")->Add<QZUserServiceSDKEditor>();
    return *_client;
}

QZUserService::Callback HttpUserServiceLibrary::Relay(Callback callback) {
    return [callback](QZUserServiceCode code, const std::string& reply) {
        RunOnOtherThread([&] { callback(static_cast<int>(code), reply); });
    };
}

}  // namespace nuvora::QZUserService
