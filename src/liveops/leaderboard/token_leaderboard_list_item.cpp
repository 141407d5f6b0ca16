/*
 * Hides items through their alpha instead of deactivating them, so a waiting item keeps its place
 * and is recognised by an alpha of 0.
 */
#include "liveops/leaderboard/token_leaderboard_list_item.h"

#include "engine/render/canvas_group.h"
#include "engine/scene/register.h"
#include "engine/tween/tween.h"

namespace nuvora {
namespace {

constexpr float kStartX = 1084;
constexpr float kOvershootX = -26;

}  // namespace

NV_REGISTER(TokenLeaderboardListItem)

void TokenLeaderboardListItem::OnWake() {
    if (!_cg) _cg = GetNode().GetOrAdd<CanvasGroup>();
}

void TokenLeaderboardListItem::Show() { _cg->SetAlpha(1); }

void TokenLeaderboardListItem::Hide() { _cg->SetAlpha(0); }

bool TokenLeaderboardListItem::IsHide() const { return _cg && _cg->Alpha() == 0; }

// Moves x only: from 1084 to 26 past the target in two thirds of `kSlideTime`, about 0.33 s, then
// back to 0 in the rest.
void TokenLeaderboardListItem::SlideIn(Node& node) {
    node.SetPosition({kStartX, node.Position().y});
    Tween::Sequence(&node)
        .Append(Tween::AnchorMoveX(node, kOvershootX, kSlideTime * 2 / 3))
        .Append(Tween::AnchorMoveX(node, 0, kSlideTime / 3));
}

}  // namespace nuvora
