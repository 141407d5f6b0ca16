/// The tower, with a floor for each win. It opens where the climber was last seen, flies or falls to the present
/// streak, and then pays every stage that is complete.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class ActivityClockItem;
class Button;
class ScrollView;
class TowerClimber;
class TowerItem;
class WinStreakActivity;

class WinStreakView final : public PopUpBaseView {
public:
    static void Show(std::string from, Action closeAction = {});

    /// The height of the bar at that floor.
    static float GetSizeYByLevel(int level);

private:
    void AddButtonListener() override;
    void InitView() override;
    void OnLateUpdate() override;

    void BuildTower();
    void ShowTime(int seconds);
    void PlayIntroduction();
    void PlayProgressAnim();
    void Fall(int floors);
    /// Takes the tower and the bar to the present streak.
    void ScrollAction(float duration, Ease ease);
    void OnBarMoved(float height, bool isRising);
    void TryClaimAllRewards();
    void OnCloseClicked();

    /// From 0 at the first floor to 1 at the top.
    float RatioOf(int level) const;
    float FlyingHeight(float ratio) const;
    int LastLevel() const;
    void SetBarHeight(float height);
    void RefreshRow(int level);

    Ref<Node> _content;
    Ref<Node> _rectTopBg;
    Ref<Button> _btnClose;
    Ref<ScrollView> _scrollRect;
    Ref<Node> _rectTowerItemRoot;
    Ref<Node> _rectRewardItemRoot;
    Ref<Node> _rectProgressValue;
    Ref<TowerClimber> _personObjRect;
    Ref<ActivityClockItem> _clock;

    std::shared_ptr<WinStreakActivity> _activity;
    std::string _from;
    Action _closeAction;
    /// The rows, from the first floor up.
    std::vector<Ref<TowerItem>> _cellObjs;
    int _iMaxLevel = 0;
    /// How much taller the screen is than the design.
    float _flyDiff = 0;
    /// The floor that the moving bar passed last.
    int _barLevel = 0;
    bool _isHeldAtTop = false;

    NV_COMPONENT(WinStreakView, PopUpBaseView, _content, _rectTopBg, _btnClose, _scrollRect, _rectTowerItemRoot,
                 _rectRewardItemRoot, _rectProgressValue, _personObjRect, _clock)
};

}  // namespace nuvora
