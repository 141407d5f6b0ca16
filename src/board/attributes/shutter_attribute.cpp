/*
 * Holds one open-or-closed state and mirrors it in the animator: ShowAtRest jumps straight to an
 * idle clip, while Switch flips the state with a sound.
 */
#include "board/attributes/shutter_attribute.h"

#include "base/strings.h"
#include "board/world/screw_item.h"
#include "engine/animation/animator.h"
#include "engine/scene/register.h"
#include "foundation/audio/screw_audio_player.h"

namespace nuvora {

NV_REGISTER(ShutterAttribute)

void ShutterAttribute::SetInitState(const std::string& state) {
    _state = ParseInt(state).value_or(kOpen) == kOpen ? kOpen : kClosed;
    ShowAtRest();
}

// An animator forgets its state while its layer is hidden.
void ShutterAttribute::OnEnable() { ShowAtRest(); }

void ShutterAttribute::ShowAtRest() {
    // Sets the integer as well as the clip, so that a later Switch starts from an integer that
    // matches _state.
    _ani->SetInteger("state", _state);
    _ani->Play(_state == kOpen ? "OpenIdle" : "CloseIdle");
}

void ShutterAttribute::Open() {
    // Switch toggles, so without this test a second Open would close the doors.
    if (_state != kOpen) Switch();
}

void ShutterAttribute::OnScrewClicked(int, int) {
    if (IsOnlyObstacle()) Switch();
}

void ShutterAttribute::Switch() {
    ScrewAudioPlayer::PlayShutterSwitchSound();
    _state = _state == kOpen ? kClosed : kOpen;
    _ani->SetInteger("state", _state);
}

void ShutterAttribute::OnCollectedByLine() { _myScrewItem->RemoveAttribute(this); }

}  // namespace nuvora
