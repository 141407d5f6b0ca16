/// The header of a level: its number or its countdown, the share of finished boxes, and the pause and back buttons.
#pragma once

#include <string>

#include "base/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Animator;
class Button;
class Image;
class LocalizationCustomText;
class Slider;
class Text;

class TopBar final : public Component {
public:
    /// Where in the world the coins of a full box fly to.
    static inline Vec2 CoinHeapPos{0};

    void Init();
    void SetProgress(float progress);
    /// Without a limit the level's number shows instead.
    void InitTimeLimit(float timeLimit);
    void UpdateTimeLimit(float leftTime);

private:
    void OnWake() override;
    /// The window may be resized in the middle of a level.
    void OnLateUpdate() override;
    void InitListeners();
    void InitView();
    void OnGetCoinProgress(float progress);
    void OnLevelChanged();
    static std::string GetLevelString();
    void ShowTime(float seconds);
    void PlayClockAni(bool alert);
    void OnPauseClicked();
    void OnBackHomeClicked();

    Ref<Button> _btnPause;
    Ref<Button> _btnBackHome;
    Ref<LocalizationCustomText> _customLevelText;
    Ref<Text> _txtLevel;
    Ref<Text> _txtTimerGreen;
    Ref<Text> _txtTimerRed;
    Ref<Text> _txtProgress;
    Ref<Node> _goLevelText;
    Ref<Node> _goTimer;
    Ref<Image> _imgSliderFill;
    Ref<Image> _imgProgress;
    Ref<Slider> _slTimeLimit;
    Ref<Animator> _aniClock;
    Ref<Animator> _aniFlashRed;
    Ref<Node> tsfProgressBg;
    float _timeLimit = 0;
    Tween _drain;

    NV_COMPONENT(TopBar, Component, _btnPause, _btnBackHome, _customLevelText, _txtLevel, _txtTimerGreen, _txtTimerRed,
                 _txtProgress, _goLevelText, _goTimer, _imgSliderFill, _imgProgress, _slTimeLimit, _aniClock,
                 _aniFlashRed, tsfProgressBg)
};

}  // namespace nuvora
