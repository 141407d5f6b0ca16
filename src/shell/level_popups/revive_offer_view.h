/// What the revive popups of both generations share: the ad revive, the picture of what it brings, and the bundle
/// offer.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class PopUpBundleContainer;
struct PopUpBundleProductModel;

class ReviveOfferView : public PopUpBaseView {
protected:
    /// The extra box while the board has one left, else the magnet.
    static Ref<Node> CreateReviveWay(const Ref<Node>& parent);

    void ReviveByAd();
    void Revive(const std::string& type);
    /// Offers the revive bundle of the present bundle level in place of the last one.
    void SetBundleContainer();
    virtual void OnNoBundle() {}

    /// The page that clicks are reported on.
    std::string viewName = "level_failure";

private:
    void ShowBundle(const PopUpBundleProductModel& bundle);
    void HideBundle();
    void OnBundleAnswer(bool bought, bool isFreeRevive);

    OptionalRef<PopUpBundleContainer> _bundleContainer;

    NV_COMPONENT(ReviveOfferView, PopUpBaseView, _bundleContainer)
};

}  // namespace nuvora
