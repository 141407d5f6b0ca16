/*
 * Fills in one ticker line and slides it across its lane at a steady pace. The text is laid out
 * first, because the end point depends on the row's final width; the layout is then switched off
 * once the tween starts.
 */
#include "board/flow/scrolling_ticker_item.h"

#include <fmt/format.h>

#include "board/data/scrolling_ticker_data.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "engine/ui/line_layout.h"
#include "engine/ui/size_fitter.h"
#include "foundation/localisation/localization_controller.h"
#include "platform/random.h"

namespace nuvora {
namespace {

constexpr float kCrossingTime = 8;
/// How far beyond each edge the line starts and ends.
constexpr float kRunUp = 30;

std::string DrawNumber(const ScrollingTickerModel& model) {
    const Vec2 range = model.RandomRange;
    if (!model.InsertNum || glm::dot(range, range) < 1e-10f) return "";
    if (!model.RandomInt) return fmt::format("{:.7g}", Random::Range(range.x, range.y));
    // A range of 1 to 5.7 asks for a number between 1 and 6, the upper bound being cut to 5 and
    // raised by one.
    return fmt::to_string(Random::Range(TruncateToInt(range.x), TruncateToInt(std::trunc(range.y) + 1.0)));
}

}  // namespace

NV_REGISTER(ScrollingTickerItem)

void ScrollingTickerItem::OnInit(const ScrollingTickerModel& model) {
    GetNode().SetActive(true);
    // An earlier run left the layout switched off, and the rebuild below needs it.
    SetLayoutEnabled(true);
    const bool inGame = model.Type <= 0;
    (inGame ? _txtDesInGame : _txtDesOther)->SetText(Localize(model.Content, DrawNumber(model)));
    _txtDesInGame->GetNode().SetActive(inGame);
    _txtDesOther->GetNode().SetActive(!inGame);
    Layout::Rebuild(*_content);
}

Tween ScrollingTickerItem::Scroll(const ScrollingTickerModel& model, const Node& lane, float y, Action completeAction) {
    OnInit(model);
    // In a lane 1000 wide the line starts at 530; a row 400 wide ends at -930. The time is fixed,
    // so longer rows move faster.
    const float edge = lane.Size().x / 2 + kRunUp;
    // A run still under way would otherwise go on moving the line and later hide it.
    Tween::KillAll(this);
    GetNode().SetScale(1);
    GetNode().SetPosition({edge, y});
    return Tween::AnchorMoveX(this, -edge - _content->Size().x, kCrossingTime)
        .Ease(Ease::Linear)
        .OnStart(this, [this] { HideLayout(); })
        .OnComplete(this, [this, completeAction] {
            // The callback runs while the line is still active; the line is hidden afterwards,
            // whatever the callback did.
            if (completeAction) completeAction();
            GetNode().SetActive(false);
        });
}

void ScrollingTickerItem::SetLayoutEnabled(bool enabled) {
    _layoutGroup->SetEnabled(enabled);
    _contentSizeFitter->SetEnabled(enabled);
}

}  // namespace nuvora
