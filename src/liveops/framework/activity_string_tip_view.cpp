/*
 * Opens a text bubble that points at a place, keeps the text on screen and fades it out. InitView
 * needs its order: set the text, rebuild the layout so that sizes are current, place the bubble,
 * then shift the text by whatever would stick out. The appear sequence includes the hold and ends
 * in Hide, which a press outside the text reaches sooner; Hide ends in Close.
 */
#include "liveops/framework/activity_string_tip_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/canvas_group.h"
#include "engine/render/sprite.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/ui/ui_manager.h"

namespace nuvora {
namespace {

constexpr float kGap = 0.55f;
constexpr float kArrowShift = 50;
constexpr float kDownArrowY = 7.6f;
constexpr float kUpArrowLift = 16;
constexpr float kScreenShare = 2.f / 3;
constexpr float kScreenMargin = 10;
constexpr float kHoldTime = 3;
constexpr float kHideTime = 0.117f;

}  // namespace

NV_REGISTER(ActivityStringTipView)

void ActivityStringTipView::Show(std::string info, Vec2 pos, const std::string& /*from*/, float verticalDivision) {
    if (const auto view = UIManager::Instance().OpenUI<ActivityStringTipView>("UI/Activity/ActivityStringTipView")) {
        view->_model = {std::move(info), pos, verticalDivision};
    }
}

void ActivityStringTipView::InitView() {
    SceneObjectExtension::SetLocalText(_strTmp, _model.info);
    Layout::Rebuild(*_contentRtf);
    Place();
    KeepOnScreen();
}

void ActivityStringTipView::Place() {
    const bool isRight = _model.pos.x > 0;
    const bool isBelow = _model.pos.y >= _model.verticalDivision;
    const float height = _contentRtf->Size().y;
    _containerRtf->SetSize({_containerRtf->Size().x, height});
    // In the right half three quarters of the width lies left of the point, towards the middle; in
    // the left half it is mirrored. The negative y leaves a tenth of the height between point and
    // box.
    _containerRtf->SetPivot({isRight ? 0.75f : 0.25f, -0.1f});
    // Below the point the box drops by its own height as well as the gap, because the pivot is at
    // its lower end.
    _containerRtf->SetWorldPosition(_model.pos + Vec2(0, isBelow ? -height / kPixelsPerUnit - kGap : kGap));

    const Ref<Node>& arrow = isBelow ? _arrowUp : _arrowDown;
    arrow->SetActive(true);
    arrow->SetPosition({isRight ? kArrowShift : -kArrowShift, isBelow ? height + kUpArrowLift : kDownArrowY});
}

void ActivityStringTipView::KeepOnScreen() {
    const float offset = _containerRtf->LocalPosition().x;
    // Measured from the middle of the view. A view 1080 wide gives 720 - 10 = 710; text 900 wide
    // at offset 300 reaches 450 + 300 = 750, so the excess is 40.
    const float limit = GetNode().Size().x * kScreenShare - kScreenMargin;
    const float excess = std::max(_contentRtf->Size().x / 2 + std::abs(offset) - limit, 0.f);
    // Moves the text back against the side it leans to: by -40 in that example, by +40 at offset
    // -300. Text that fits has no excess and is centred at 0.
    _contentRtf->SetPosition({-std::copysign(excess, offset), _contentRtf->Position().y});
}

void ActivityStringTipView::PlayAppearAnim() {
    // The hold counts from the end of the growth, so an untouched bubble starts to fade after
    // 0.133 + 0.067 + 3 = 3.2 seconds.
    _appearSeq = Tween::Sequence(this)
                     .Append(Tween::ScaleTo(_containerRtf, 1.1f, 0.133f).From(0.7f).Ease(Ease::InOutSine))
                     .Join(Tween::FadeTo(_canvasGroup, 1, 0.133f).From(0.5f).Ease(Ease::InOutSine))
                     .Append(Tween::ScaleTo(_containerRtf, 1.f, 0.067f))
                     .AppendInterval(kHoldTime)
                     .OnComplete(this, [this] { Hide(); });
}

void ActivityStringTipView::OnUpdate() {
    if (Input::PointerPressed() && !_contentRtf->WorldRect().Contains(Input::PointerWorld())) Hide();
}

void ActivityStringTipView::Hide() {
    // Another press during the fade would otherwise start it again and put off Close.
    if (_disappearSeq) return;
    // Stops a growth that would fight the shrinking over the same scale, and a hold that would
    // call Hide again.
    _appearSeq.Kill();
    _disappearSeq = Tween::Sequence(this)
                        .Append(Tween::ScaleTo(_containerRtf, 0.6f, kHideTime).Ease(Ease::InOutSine))
                        .Join(Tween::FadeTo(_canvasGroup, 0, kHideTime).Ease(Ease::InOutSine))
                        .OnComplete(this, [this] { Close(); });
}

}  // namespace nuvora
