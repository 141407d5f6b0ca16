#include "foundation/audio/screw_vibrate_controller.h"

#include "foundation/core/save_data_helper.h"

namespace nuvora {
namespace {

constexpr std::string_view kVibrateKey = "IsVibrateOn";

}  // namespace

bool ScrewVibrateController::CanVibrate() { return SaveDataHelper::Load(kVibrateKey, true); }
void ScrewVibrateController::SetCanVibrate(bool on) { SaveDataHelper::Save(kVibrateKey, on); }

void ScrewVibrateController::TryToImpact(ImpactFeedback type) {
    if (CanVibrate()) HapticManager::Impact(type);  // TODO: GamePlayController::Instance().Impact(type, 1, 0.12f)
}

}  // namespace nuvora
