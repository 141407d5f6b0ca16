/*
 * Opens a bubble of rewards beside a point, sized to its contents. Show fills the model after
 * OpenUI has returned, so InitView, which reads it, has to run later. InitView adds the items,
 * fits the bubble and only then places it, since placement measures the fitted background. Its
 * timer ends in Hide, whose fade ends in Close; a press closes at once.
 */
#include "liveops/framework/activity_reward_tip_view.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/canvas_group.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/ui/grid_layout.h"
#include "foundation/ui/ui_manager.h"
#include "liveops/framework/activity_reward_tip_item.h"

namespace nuvora {
namespace {

constexpr int kRewardsPerRow = 5;
constexpr Vec2 kMargins{120, 90};
/// The bubble is placed as if it were this much larger.
constexpr float kBerth = 1.1f;
// The gaps and lifts are in world units, while `kMargins` is in the units of the layout.
constexpr float kVerticalGap = 0.6f;
constexpr float kHorizontalGap = 0.7f;
constexpr float kUpArrowLift = 0.07f;
constexpr float kDownArrowLift = 0.05f;
constexpr float kAppearTime = 1.f / 6;
constexpr float kHoldTime = 2;
constexpr float kHideTime = 0.117f;
constexpr float kHiddenScale = 0.6f;

}  // namespace

NV_REGISTER(ActivityRewardTipView)

void ActivityRewardTipView::Show(RewardPairs rewards, Vec2 pos, const std::string& /*from*/, float verticalDivision,
                                 bool isHorizontal) {
    if (const auto view = UIManager::Instance().OpenUI<ActivityRewardTipView>("UI/Activity/ActivityRewardTipView")) {
        view->_model = {std::move(rewards), pos, verticalDivision, isHorizontal};
    }
}

void ActivityRewardTipView::InitView() {
    AddItems();
    FitBubble();
    if (_model.isHorizontal) {
        PlaceHorizontally();
    } else {
        PlaceVertically();
    }
    _delayTimer = Timer::DelayAction(this, kHoldTime, [this] { Hide(); }, {.useRealTime = true});
}

void ActivityRewardTipView::AddItems() {
    const Ref<Node> grid = &m_RTFToolContainer->GetNode();
    for (size_t i = 0; i < _model.rewards.size(); ++i) {
        // A plus goes before each item but the first of a row: seven rewards give five items with
        // four pluses, then two items with one.
        if (i % kRewardsPerRow != 0) Instantiate(m_ObjAdd, grid);
        Instantiate<ActivityRewardTipItem>(_mItem, grid)->Init(_model.rewards[i]);
    }
}

void ActivityRewardTipView::FitBubble() {
    // At least 1, since an empty list would give -1 columns below.
    const int count = std::max(static_cast<int>(_model.rewards.size()), 1);
    // Pluses take cells too, so five rewards need 9 columns and a full row wraps exactly where
    // AddItems leaves out the plus.
    const int columns = 2 * std::min(count, kRewardsPerRow) - 1;
    const Vec2 cells(columns, (count - 1) / kRewardsPerRow + 1);
    const Vec2 size = m_RTFToolContainer->CellSize() * cells + m_RTFToolContainer->Spacing() * (cells - 1.f);
    m_RTFToolContainer->SetConstraintCount(columns);
    m_RTFToolContainer->GetNode().SetSize(size);
    m_RtfBg->SetSize(size + kMargins);
}

void ActivityRewardTipView::PlaceVertically() {
    const Vec2 size = m_RtfBg->Size() / kPixelsPerUnit;
    const bool isBelow = _model.pos.y >= _model.verticalDivision;
    // Points from the target towards the middle of the screen in x, and to the bubble's side in y.
    const Vec2 away(_model.pos.x < 0 ? 1 : -1, isBelow ? -1 : 1);
    // For a 4 by 2 bubble at point (1, 3) with division 0, `away` is (-1, -1) and the centre is (1
    // - 0.55, 3 - 1.7) = (0.45, 1.3).
    const Vec2 centre = _model.pos + away * Vec2(size.x * kBerth / 8, size.y * kBerth / 2 + kVerticalGap);
    m_RtfBg->SetWorldPosition(centre);

    const Ref<Node>& arrow = isBelow ? m_RtfBgArrowUp : m_RtfBgArrowDown;
    arrow->SetActive(true);
    // The arrow keeps the point's own x although the bubble is shifted, and sits at the edge
    // facing the point: in that example at y 1.3 + 1 + 0.07 = 2.37.
    arrow->SetWorldPosition({_model.pos.x, centre.y - away.y * size.y / 2 + (isBelow ? kUpArrowLift : kDownArrowLift)});
}

void ActivityRewardTipView::PlaceHorizontally() {
    // A point in the right half gets its bubble on the left, with the arrow on the bubble's right
    // side.
    const bool isLeft = _model.pos.x >= 0;
    const float distance = m_RtfBg->Size().x / kPixelsPerUnit / 2 + kHorizontalGap;
    m_RtfBg->SetWorldPosition(_model.pos + Vec2(isLeft ? -distance : distance, 0));
    (isLeft ? m_RtfBgArrowRight : m_RtfBgArrowLeft)->SetActive(true);
}

void ActivityRewardTipView::PlayAppearAnim() {
    Tween::ScaleTo(m_RtfBg, 1.f, kAppearTime).From(0.f).Ease(Ease::OutBack).RealTime();
}

void ActivityRewardTipView::OnUpdate() {
    if (Input::PointerPressed()) Close();
}

void ActivityRewardTipView::Hide() {
    _sqDisappear = Tween::Sequence(this)
                       .RealTime()
                       .Append(Tween::ScaleTo(m_RtfBg, kHiddenScale, kHideTime).Ease(Ease::InOutSine))
                       .Join(Tween::FadeTo(_canvasGroup, 0, kHideTime).Ease(Ease::InOutSine))
                       .OnComplete(this, [this] { Close(); });
}

void ActivityRewardTipView::OnClose() {
    // A press may close the view while the timer or the fade still runs, and either would then act
    // on a closed view.
    _sqDisappear.Kill();
    Timer::Cancel(_delayTimer);
    GetNode().SetActive(false);
}

}  // namespace nuvora
