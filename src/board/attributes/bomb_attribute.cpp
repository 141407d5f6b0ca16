/*
 * Counts a bomb down by the taps reported to OnScrewClicked and ends the game when none are left.
 * OnUpdate compares the screw's CanClick with the last state shown and switches between the armed
 * and the quiet look. At zero, Blow stops play, and two timers in turn spawn the explosion and
 * report the loss. Both timers are started on this component, so it has to stay until they have
 * run. SetInitState must come before Init, which uses the animator it stores.
 */
#include "board/attributes/bomb_attribute.h"

#include "base/strings.h"
#include "board/flow/game_play_controller.h"
#include "board/world/screw_item.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/core/number_utils.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

constexpr float kTextDelay = 1.f / 6;
constexpr float kSwellTime = 19.f / 60;
constexpr float kExplosionTime = 41.f / 60;

}  // namespace

NV_REGISTER(BombAttribute)

void BombAttribute::SetInitState(const std::string& state, int screwId, const Ref<Animator>& ani) {
    // Text that isn't a number leaves the count as it was, 5 by default.
    _bombHP = ParseInt(state).value_or(_bombHP);
    _ani = ani;
    const std::string color = NumberUtils::GetIndexStr(screwId % kScrewColorCount);
    _srFuse->SetSprite(ResourceLoadHelper::LoadSprite("Game/Attribute/Bomb/Fuse_" + color));
}

void BombAttribute::Init() {
    BaseAttribute::Init();
    _redLayerIndex = _ani->LayerIndex("Red");
    RefreshBombText();
    // Each move shows a digit that may be new to the screen.
    _bombText->Foresee("0123456789");
    ShowArmed(_myScrewItem->CanClick());
}

void BombAttribute::RefreshBombText() { _bombText->SetText(std::to_string(_bombHP)); }

void BombAttribute::OnUpdate() {
    // Stops at zero, so that a change of state can't replace the boom with another look.
    if (_myScrewItem && _bombHP > 0 && _myScrewItem->CanClick() != _lastClickState) ShowArmed(!_lastClickState);
}

void BombAttribute::ShowArmed(bool armed) {
    _lastClickState = armed;
    _srMain->SetEnabled(armed);
    _goSpark->SetActive(armed);
    _ani->Play(armed ? "Active" : "Idle");
    _ani->Play(armed ? _lastAnimStateName : "RedDisable", _redLayerIndex);
}

void BombAttribute::OnScrewClicked(int, int id) {
    if (!Enabled() || _bombHP <= 0 || IsMyScrew(id) || !_myScrewItem->CanClick()) return;
    --_bombHP;
    // The count is read when the timer fires, so after two quick taps the text goes straight to
    // the latest one.
    Timer::DelayAction(this, kTextDelay, [this] { RefreshBombText(); });
    if (_bombHP == 0) return Blow();
    _ani->Play("Active");
    // The name is kept so that ShowArmed can bring the red state back after the screw was covered
    // and freed again.
    if (_bombHP == 1) _ani->Play(_lastAnimStateName = "RedActive", _redLayerIndex);
}

void BombAttribute::Blow() {
    ScrewAudioPlayer::PlayBombBlastSound();
    GamePlayController::Instance().PauseGame();
    GamePlayController::Instance().SetForbidOperation(true);
    _ani->Play("Boom");
    Timer::DelayAction(this, kSwellTime, [this] { Explode(); });
}

void BombAttribute::Explode() {
    const Ref<Node> explosion = GamePlayController::Instance().SpawnEffect(
        ResourceLoadHelper::LoadTemplate("Game/Effect/Bomb_Explosion"), GetNode().WorldPosition());
    // The loss is reported 19/60 + 41/60 = 1 second after Blow.
    Timer::DelayAction(this, kExplosionTime, [explosion] {
        Destroy(explosion);
        GamePlayController::Instance().GameFailed(FailType::Bomb);
    });
}

void BombAttribute::Revive_Idle() {
    _ani->Play("Idle");
    _ani->Play("RedDisable", _redLayerIndex);
}

void BombAttribute::OnCollectedByLine() {
    // One that has gone off still has its loss to report.
    if (_bombHP <= 0) return;
    Revive_Idle();
    _myScrewItem->RemoveAttribute(this);
}

}  // namespace nuvora
