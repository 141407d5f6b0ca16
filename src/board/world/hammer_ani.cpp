/*
 * Holds on to the struck jam from `Init` for the two blows, so `Init` must come first. The cracks
 * hang on the jam's own node and leave with it.
 */
#include "board/world/hammer_ani.h"

#include "board/flow/game_play_controller.h"
#include "board/world/jam_item.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {

NV_REGISTER(HammerAni)

void HammerAni::Init(Color color, const Ref<JamItem>& jam) {
    _jam = jam;
    _splinters->SetStartColor(color.WithAlpha(1));
}

void HammerAni::SpawnCracks() {
    if (!_jam) return;
    const Ref<Node> cracks = Instantiate(ResourceLoadHelper::LoadTemplate("Game/Effect/Cracks"), &_jam->GetNode());
    cracks->SetWorldPosition(GetNode().WorldPosition());
}

void HammerAni::DestroyJam() {
    // A popup may have opened during the swing; the rules take no screws until play goes on.
    GamePlayController::Instance().WhenOngoing(WhileAlive(_jam, [jam = _jam] {
        ScrewAudioPlayer::PlayJamBreakSound();
        GamePlayController& driver = GamePlayController::Instance();
        // The screws move off before the jam goes, since the jam's model supplies the id by which
        // they are found; its node is destroyed last.
        driver.MoveJamScrewsToStageOrClearedScrewsPool(driver.GetScrewItemsOnJam(jam->Model()->id));
        DestroyNodeOf(jam);
    }));
}

}  // namespace nuvora
