/*
 * Asks the saved switch, then passes the impact to the game play controller with a fixed interval,
 * not straight to `HapticManager`.
 */
#include "foundation/audio/screw_vibrate_controller.h"

#include "board/flow/game_play_controller.h"
#include "foundation/core/save_data_helper.h"

namespace nuvora {
namespace {

constexpr std::string_view kVibrateKey = "IsVibrateOn";
constexpr float kImpactInterval = 0.12f;

}  // namespace

bool ScrewVibrateController::CanVibrate() { return SaveDataHelper::Load(kVibrateKey, true); }
void ScrewVibrateController::SetCanVibrate(bool on) { SaveDataHelper::Save(kVibrateKey, on); }

void ScrewVibrateController::TryToImpact(ImpactFeedback type) {
    // The switch is loaded on each call, so a change counts from the next impact.
    if (CanVibrate()) GamePlayController::Instance().Impact(type, 1, kImpactInterval);
}

}  // namespace nuvora
