/// The home page: the path of numbered dots, which scrolls on by the levels won, the play button and the hosts of the
/// entry buttons.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace nuvora {

class Animator;
class Button;
class EntryHandler;
class HomeLevelItem;

class HomeContainer final : public Component {
public:
    void OnStart();
    /// After a return from a level: scrolls on to the player's level.
    void UpdateLevel();
    /// Builds the path afresh.
    void InitLevel();
    void UpdatePlayBtn();
    Ref<Node> PlayBtn() const;

    /// Allows the level start popup to open by itself, once.
    void SetCanAutoShowStartLevelView() { _bAutoShowStartLevelView = true; }
    /// Uses up that permission, unless a reward is waiting to be claimed.
    bool CanShowStartLevelView();

private:
    void OnWake() override { _originY = _origin->Position().y; }
    void OnLateUpdate() override;

    void AddDots(int first, int last);
    Vec2 TrackSize(int current) const;
    void LightWhenPassed(const Ref<HomeLevelItem>& dot, int current, int steps);
    void Scroll(const Ref<HomeLevelItem>& dot, int current, int steps);
    void OnGetGoalAnimEnd();
    void OnPlayBtnClicked();

    Ref<Node> _origin;
    Ref<Node> _progressBgRtf;
    Ref<Node> _levelContent;
    Ref<Button> _playBtn;
    Ref<Animator> _animator;
    Ref<Node> _rectPlayText;
    Ref<Node> _goHardText;
    Ref<Node> _playHardBg;
    Ref<Node> _playHardBg2;
    Ref<EntryHandler> _entryHandlerLeft;
    Ref<EntryHandler> _entryHandlerRight;
    Ref<EntryHandler> _entryHandlerPlayBtn;

    /// In rising order.
    std::vector<Ref<HomeLevelItem>> _dots;
    /// The number of the level that the path shows as current.
    int _lastLevel = 0;
    float _originY = 0;
    bool _bAutoShowStartLevelView = false;

    NV_COMPONENT(HomeContainer, Component, _origin, _progressBgRtf, _levelContent, _playBtn, _animator, _rectPlayText,
                 _goHardText, _playHardBg, _playHardBg2, _entryHandlerLeft, _entryHandlerRight, _entryHandlerPlayBtn)
};

}  // namespace nuvora
