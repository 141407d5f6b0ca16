/// The egg and its tapping. It bursts at the 25th tap, or once 15 seconds have passed and it has had 15.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"

namespace nuvora {

class Animator;
class PinataActivity;
class PinataView_EggContentClickCoinItem;
class PinataView_EggContentEggItem;
class Template;
class Text;

class PinataView_EggContent final : public Component {
public:
    void Initialize(std::shared_ptr<PinataActivity> activity, Action onClickPhaseFinished);
    void StartClickPhase();
    void OnEggClicked();
    int ExtraClickCount() const { return _extraClickCount; }
    void SetVisible(bool visible);
    void RefreshRewardText();
    /// Stops everything that runs.
    void Dispose();

private:
    /// From 0.
    size_t EggIndex() const;
    void ShowEgg();
    void ShowTapTip();
    void HideTapTips();
    void PlayEggAnim(std::string_view state, Action onComplete = {});
    void PopClickCoins();
    void LaunchClickEffect(float delay);
    void TryFinishClickPhase();

    Ref<Text> _tmpRewardCount;
    Ref<Animator> _eggAnimator;
    Ref<Node> _eggBgLightEffect;
    /// One of each for every egg: its look, its hint, and its flying shell.
    std::vector<Ref<PinataView_EggContentEggItem>> _eggItems;
    std::vector<Ref<Node>> _tapTips;
    std::vector<Ref<Node>> _dankeEffects;
    /// For the first egg, and for the others.
    Ref<Node> _starEffect1;
    Ref<Node> _starEffect2;
    Asset<Template> _clickCoinTemplate;
    std::vector<Asset<Template>> _clickEffectTemplates;
    /// Holds the running bursts; each owns its own timers.
    Ref<Node> _clickEffectPool;

    std::shared_ptr<PinataActivity> _activity;
    Action _onClickPhaseFinished;
    std::vector<Ref<PinataView_EggContentClickCoinItem>> _clickCoinItems;
    int _extraClickCount = 0;
    bool _isClickPhase = false;
    bool _isClickTimerOver = false;
    double _lastEggClickUnscaledTime = 0;
    TimerPtr _clickRewardTimer;
    TimerPtr _eggAnimCompleteTimer;
    Tween _tapTipAnim;

    NV_COMPONENT(PinataView_EggContent, Component, _tmpRewardCount, _eggAnimator, _eggBgLightEffect, _eggItems,
                 _tapTips, _dankeEffects, _starEffect1, _starEffect2, _clickCoinTemplate, _clickEffectTemplates,
                 _clickEffectPool)
};

}  // namespace nuvora
