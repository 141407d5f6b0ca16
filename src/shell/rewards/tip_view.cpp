/*
 * Translates the message and restarts the inherited timer, so an earlier message's countdown
 * cannot cut this one short.
 */
#include "shell/rewards/tip_view.h"

#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/localisation/localization_controller.h"

namespace nuvora {

NV_REGISTER(TipView)

void TipView::Init(const std::string& tips) {
    _tmpTips->SetText(LocalizationController::Instance().GetLocalText(tips));
    Timer::Restart(_delayTimer);
}

}  // namespace nuvora
