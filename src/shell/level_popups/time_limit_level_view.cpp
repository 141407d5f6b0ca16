/*
 * Shows the time limit of the current level as it is set up, and closes on the only button.
 */
#include "shell/level_popups/time_limit_level_view.h"

#include <fmt/core.h>

#include "board/data/game_data_controller.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/time_utils.h"

namespace nuvora {

NV_REGISTER(TimeLimitLevelView)

void TimeLimitLevelView::InitView() {
    const TimeSpan limit = TimeSpan::FromSeconds(GameDataController::Instance().CurrentLevel()->time_limit);
    // Both parts are padded to two digits, so a limit of 90 seconds reads 01:30.
    _txtTime->SetText(fmt::format("{:02}:{:02}", limit.minutes, limit.seconds));
}

void TimeLimitLevelView::AddButtonListener() {
    _btnOK->Clicked.Add(this, [this] { Close(); });
}

}  // namespace nuvora
