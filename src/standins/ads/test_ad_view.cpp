/*
 * Draws the countdown from the current ad's end and the real clock at each update, keeping no time
 * of its own; game time is held while an ad shows.
 */
#include "standins/ads/test_ad_view.h"

#include <cmath>

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "platform/time.h"
#include "standins/ads/mediation_stand_in.h"

namespace nuvora {

NV_REGISTER(TestAdView)

void TestAdView::Init(MediationStandIn& mediation) {
    _mediation = &mediation;
    // An ad must be showing when Init is called, as its format is read without a check.
    _rewardHint->SetActive(mediation.CurrentAd()->format == Mediation::Format::Rewarded);
    _btnCloseAd->Clicked.Add(_mediation, &MediationStandIn::CloseAd);
    OnUpdate();
}

void TestAdView::OnUpdate() {
    if (!_mediation || !_mediation->CurrentAd()) return;
    const MediationStandIn::Showing& ad = *_mediation->CurrentAd();
    // With 2.1 of 5 seconds left, the bar stands at 0.58 and the number reads 3. Past the end,
    // `left` stays at 0.
    const double left = std::max(0.0, ad.endsAt - Time::Real());
    _progress->SetValue(static_cast<float>(1 - left / ad.seconds));
    _amount->SetText(std::to_string(static_cast<int>(std::ceil(left))));
}

}  // namespace nuvora
