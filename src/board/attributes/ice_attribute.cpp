/*
 * Takes one hit point for each tap while nothing else holds the screw, and shows the matching ice.
 */
#include "board/attributes/ice_attribute.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/register.h"
#include "foundation/audio/screw_audio_player.h"

namespace nuvora {

NV_REGISTER(IceAttribute)

void IceAttribute::Shatter() {
    if (_iceHP > 0) BreakTo(0);
}

void IceAttribute::OnScrewClicked(int, int) {
    if (_iceHP > 0 && IsOnlyObstacle()) BreakTo(_iceHP - 1);
}

void IceAttribute::BreakTo(int hp) {
    _iceHP = hp;
    ScrewAudioPlayer::PlayIceBreakSound();
    _psIce->Play();
    _ani->Play("Crack");
    // With 2 left, piece 1 shows; with 0 left, no index matches and the pieces are all hidden.
    for (int i = 0; i < std::ssize(_goIcePieces); ++i) _goIcePieces[i]->SetActive(i == hp - 1);
}

}  // namespace nuvora
