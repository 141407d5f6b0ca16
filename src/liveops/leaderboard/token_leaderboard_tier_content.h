/// The carousel of the league's tiers. It can be dragged; once it has slowed down, the nearest badge snaps to the
/// centre, where it is largest and shows its name.
#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "liveops/leaderboard/league_tiers.h"

namespace nuvora {

class Button;
class ScrollView;
class Template;
class TokenLeaderboardTierItem;

class TokenLeaderboardTierContent final : public Component {
public:
    void Init(const TokenLeaderboardLeagueTiersModel& tiersModel, int currentStage, bool isShowBottom);
    /// Moves to the player's new tier, with the badges' animations of a promotion or demotion.
    void PlayCurrentItemChangedAnim(int currentStage);

private:
    void OnWake() override;
    void OnUpdate() override;

    /// 0 for a stage that no tier has.
    int IndexOf(int stage) const;
    int Count() const { return static_cast<int>(_items.size()); }
    void RebuildItems(bool isShowBottom);
    /// Pads the row so that its ends can reach the centre, and jumps to the current tier.
    void Arrange();
    /// From the viewport's centre to the badge's, in the viewport's units.
    float OffsetOf(int index) const;
    void ScrollToIndex(int index, bool animate);
    void StopAnimating();
    void RefreshVisuals();
    void Step(int direction);
    void OnBeginDrag();

    Ref<ScrollView> _scrollRect;
    Ref<Button> _leftBtn;
    Ref<Button> _rightBtn;
    /// Has a `RowLayout`.
    Ref<Node> _content;
    Asset<Template> _template;
    float _shiftDuration = 0.2f;

    std::vector<Ref<TokenLeaderboardTierItem>> _items;
    std::vector<TokenLeaderboardLeagueTierModel> _tiers;
    int _currentStage = 0;
    int _centerIndex = 0;
    float _itemStep = 0;
    bool _isAnimating = false;
    /// A drag has ended, and no new one has begun.
    bool _needSnap = false;
    Tween _scrollTween;

    NV_COMPONENT(TokenLeaderboardTierContent, Component, _scrollRect, _leftBtn, _rightBtn, _content, _template,
                 _shiftDuration)
};

}  // namespace nuvora
