#include "foundation/ui/button_anim.h"

#include "engine/scene/register.h"
#include "foundation/audio/screw_audio_player.h"

namespace nuvora {

NV_REGISTER(ButtonAnim)

void ButtonAnim::OnPressed() {
    if (_enableSound) ScrewAudioPlayer::PlayButtonClickSoundNew();
}

void ButtonAnim::OnDisable() {
    mIsPress = false;  // a hidden button never hears of its release
    Recover();
}

}  // namespace nuvora
