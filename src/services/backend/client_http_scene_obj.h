#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "services/backend/client_http.h"

namespace nuvora {

/// The hidden owner of the game backend's requests in flight, which end with it.
class ClientHttpSceneObj final : public Component {
public:
    void Init() {
        Scene::Persist(GetNode());
        ClientHttp::CallRequestEvent.Add(this, &ClientHttpSceneObj::SendRequest);
    }

    void SendRequest(const ClientRequestModel& request, const ClientHttp::Success& success,
                     const ClientHttp::Failed& failed, int timeout) {
        ClientHttp::Request(this, request, success, failed, timeout);
    }
};

}  // namespace nuvora
