/*
 * Brings the screens in line with the mediation's state whenever OnScreenChanged is raised.
 * Refresh asks for all three, and Show creates or destroys a node only where the wanted state
 * differs from the present one.
 */
#include "standins/ads/test_ad_screens.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "standins/ads/consent_form_view.h"
#include "standins/ads/mediation_stand_in.h"
#include "standins/ads/test_ad_view.h"

namespace nuvora {
namespace {

/// In the order of `Mediation::ViewPosition`.
constexpr Vec2 kBannerAnchors[] = {{0, 1}, {0.5, 1}, {1, 1}, {0.5, 0.5}, {0, 0.5}, {1, 0.5}, {0, 0}, {0.5, 0}, {1, 0}};

}  // namespace

TestAdScreens::TestAdScreens(std::shared_ptr<MediationStandIn> mediation) : _mediation(std::move(mediation)) {
    _mediation->OnScreenChanged.Add(this, &TestAdScreens::Refresh);
}

void TestAdScreens::Refresh() {
    // Show returns true only for a screen it has just created, so Init runs once for each and its
    // buttons are not wired twice.
    if (Show(_ad, "StandIn/TestAd", _mediation->CurrentAd().has_value())) _ad->Get<TestAdView>()->Init(*_mediation);
    if (Show(_banner, "StandIn/TestBanner", _mediation->IsBannerVisible())) PlaceBanner();
    if (Show(_consentForm, "StandIn/ConsentForm", _mediation->IsConsentFormOpen()))
        _consentForm->Get<ConsentFormView>()->Init(*_mediation);
}

void TestAdScreens::PlaceBanner() const {
    const Vec2 anchor = kBannerAnchors[static_cast<int>(_mediation->BannerPosition())];
    const Ref<Node> strip = _banner->Find("Strip");
    strip->SetAnchors(anchor, anchor);
    // Anchor and pivot are the same point, which keeps the strip inside its parent: at {1, 1} its
    // own corner lies on the parent's matching corner.
    strip->SetPivot(anchor);
}

bool TestAdScreens::Show(Ref<Node>& screen, std::string_view key, bool shown) {
    if (!shown) DestroyNow(std::exchange(screen, nullptr));
    if (!shown || screen) return false;
    // If nothing could be created, `screen` stays null and the next Refresh tries again.
    screen = Instantiate(key);
    if (screen) Scene::Persist(*screen);
    return static_cast<bool>(screen);
}

}  // namespace nuvora
