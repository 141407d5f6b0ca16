/*
 * Shows the coin balance and follows it in two ways: OnCoinChanged writes the new number at once,
 * while PlayCoinChangedAnim counts up or down to it. Both stop a running count first, so that two
 * never write to the label together. PlayGetCoinAnim adds a pulse and an effect on the icon, and
 * is subscribed only while the panel is enabled.
 */
#include "shell/home/coin_panel.h"

#include "base/strings.h"
#include "board/data/player_data_controller.h"
#include "engine/render/canvas.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "foundation/core/event_util.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

constexpr float kCountTime = 0.5f;
constexpr float kPulseStep = 0.05f;

int Balance() { return PlayerDataController::Instance().Coin(); }

}  // namespace

NV_REGISTER(CoinPanel)

void CoinPanel::OnWake() { SetCoinNum(Balance()); }

void CoinPanel::OnFirstFrame() {
    if (ReInitAfterStart) SetCoinNum(Balance());
    _addBtn->Clicked.Add(this, [] { UIManager::Instance().ShowShopCoins("add_coins"); });
    EventUtil::Subscribe(Events::OnCoinChanged, this, &CoinPanel::OnCoinChanged);
    EventUtil::Subscribe(Events::PlayCoinChangedAnim, this, &CoinPanel::PlayCoinChangedAnim);
}

void CoinPanel::OnEnable() { EventUtil::Subscribe(Events::PlayGetCoinAnim, this, &CoinPanel::PlayGetCoinAnim); }

void CoinPanel::OnDisable() { EventUtil::Unsubscribe(Events::PlayGetCoinAnim, this); }

void CoinPanel::SetCoinNum(int num) { _coinNum->SetText(std::to_string(num)); }

void CoinPanel::OnCoinChanged(int balance) {
    // A count still under way would end on the older balance.
    _counting.Kill();
    SetCoinNum(balance);
}

void CoinPanel::PlayCoinChangedAnim() {
    // Starts from the number on screen, so a count that replaces an unfinished one goes on without
    // a jump. Text that is no number counts from 0.
    const double from = ParseInt(_coinNum->GetText()).value_or(0);
    const double to = Balance();
    _counting.Kill();
    // From 100 to 250, t = 0.5 shows 175. As doubles, the ends and their difference cannot
    // overflow the way ints could.
    _counting =
        Tween::Value(this, 0, 1, kCountTime, [=, this](float t) { SetCoinNum(RoundToInt(from + (to - from) * t)); });
}

void CoinPanel::PlayGetCoinAnim() {
    // A call during a pulse lets it finish instead of starting over; the effect below is still
    // made each time.
    if (!_scaleTween.IsPlaying()) {
        _scaleTween = Tween::Sequence(this)
                          .Append(Tween::ScaleTo(this, 0.9f, kPulseStep).Ease(Ease::InOutSine))
                          .Append(Tween::ScaleTo(this, 1, kPulseStep).Ease(Ease::InOutSine));
    }
    Instantiate(ResourceLoadHelper::LoadTemplate("Game/Effect/jinbi_daoda"), _tsfCoin);
}

void CoinPanel::OverrideSorting(bool flag) {
    _canvas->SetOverrideSorting(flag);
    _addBtn->SetInteractable(!flag);
}

void CoinPanel::SetAddBtnShow(bool show) { _addBtn->GetNode().SetActive(show); }

}  // namespace nuvora
