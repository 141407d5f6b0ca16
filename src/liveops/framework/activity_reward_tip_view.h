/// A bubble beside a tapped chest that lists what is in it. It goes after two seconds, or at the next touch.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "foundation/core/timer.h"
#include "foundation/ui/pop_up_base_view.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

class CanvasGroup;
class GridLayout;
class Template;

struct ActivityRewardTipModel {
    RewardPairs rewards;
    /// What the bubble points at, in the world.
    Vec2 pos{0};
    /// From this height on, the bubble hangs below the point.
    float verticalDivision = 0;
    bool isHorizontal = false;
};

class ActivityRewardTipView final : public PopUpBaseView {
public:
    static void Show(RewardPairs rewards, Vec2 pos, const std::string& from, float verticalDivision = 0,
                     bool isHorizontal = false);

private:
    void InitView() override;
    void PlayAppearAnim() override;
    void OnUpdate() override;
    void OnClose() override;

    void AddItems();
    void FitBubble();
    void PlaceVertically();
    void PlaceHorizontally();
    void Hide();

    Ref<Node> m_RtfBg;
    /// These start hidden.
    Ref<Node> m_RtfBgArrowUp;
    Ref<Node> m_RtfBgArrowDown;
    Ref<Node> m_RtfBgArrowLeft;
    Ref<Node> m_RtfBgArrowRight;
    Ref<GridLayout> m_RTFToolContainer;
    Ref<CanvasGroup> _canvasGroup;
    Asset<Template> _mItem;
    /// The "+" between two items.
    Asset<Template> m_ObjAdd;

    ActivityRewardTipModel _model;
    Tween _sqDisappear;
    TimerPtr _delayTimer;

    NV_COMPONENT(ActivityRewardTipView, PopUpBaseView, m_RtfBg, m_RtfBgArrowUp, m_RtfBgArrowDown, m_RtfBgArrowLeft,
                 m_RtfBgArrowRight, m_RTFToolContainer, _canvasGroup, _mItem, m_ObjAdd)
};

}  // namespace nuvora
