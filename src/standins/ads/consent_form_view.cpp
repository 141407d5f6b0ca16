/*
 * Wires the three buttons of the form to AnswerConsentForm, each with a fixed answer.
 */
#include "standins/ads/consent_form_view.h"

#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "standins/ads/mediation_stand_in.h"

namespace nuvora {

NV_REGISTER(ConsentFormView)

void ConsentFormView::Init(MediationStandIn& mediation) {
    const auto answers = [&mediation](const Ref<Button>& button, bool consent) {
        button->Clicked.Add(&mediation, [&mediation, consent] { mediation.AnswerConsentForm(consent); });
    };
    answers(_btnAllow, true);
    answers(_btnRefuse, false);
    // The consent is read here, during Init, so closing repeats the answer held when the form was
    // set up.
    answers(_btnClose, mediation.HasUserConsent());
}

}  // namespace nuvora
