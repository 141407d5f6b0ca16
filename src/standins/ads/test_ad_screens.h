/// Shows what the mediation stand-in has on screen: an ad, the banner, the consent form. Each has a canvas of its own
/// above the game's windows, as a real service's views would.
#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/node.h"

namespace nuvora {

class MediationStandIn;

class TestAdScreens final : public Object {
public:
    explicit TestAdScreens(std::shared_ptr<MediationStandIn> mediation);

private:
    void Refresh();
    void PlaceBanner() const;
    /// True when it has just been opened.
    static bool Show(Ref<Node>& screen, std::string_view key, bool shown);

    std::shared_ptr<MediationStandIn> _mediation;
    Ref<Node> _ad;
    Ref<Node> _banner;
    Ref<Node> _consentForm;
};

}  // namespace nuvora
