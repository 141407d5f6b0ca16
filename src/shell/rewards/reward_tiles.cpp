/*
 * Places, builds and reveals the tiles of a reward list. `Create` leaves them inactive at their
 * final positions, and the popup later passes them to `Reveal` once it is ready. Positions are
 * relative to the content node, whose scale makes room for further rows.
 */
#include "shell/rewards/reward_tiles.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "foundation/resources/resource_load_helper.h"
#include "shell/rewards/reward_item.h"

namespace nuvora {
namespace {

constexpr int kColumns = 3;
constexpr float kPairSpacing = 330;
constexpr Vec2 kCell{270, 232};
/// Tiles carry their count to the right, so full rows stand a little to the left.
constexpr float kRowCentre = -24;
constexpr float kSingleRowY = 22;
constexpr float kLowestRowY = -82;
/// The room that the template gives the tiles; longer lists shrink into it.
constexpr int kRowsThatFit = 2;

constexpr float kHiddenScale = 0.1f;
constexpr float kPeakScale = 1.1f;
constexpr float kGrowTime = 10 / 60.f;
constexpr float kSettleTime = 7 / 60.f;

// Rounds up, so that a started row counts: 3 rewards need one row, 4 need two.
int RowsFor(int count) { return (count + kColumns - 1) / kColumns; }

}  // namespace

Vec2 RewardTiles::Position(int index, int count) {
    const int row = index / kColumns;
    // Centres each row on the tiles it really holds. Of five, the last two stand at -0.5 and 0.5,
    // a full row at -1, 0 and 1.
    const float column = index % kColumns - (std::min(kColumns, count - row * kColumns) - 1) / 2.f;
    if (count < kColumns) return {column * kPairSpacing, 0};
    // Extra rows spread evenly to both sides, so the block keeps its centre. Two rows stand at y =
    // -82 and 150, three at -198, 34 and 266.
    const float level = row - (RowsFor(count) - kRowsThatFit) / 2.f;
    return {kRowCentre + column * kCell.x, count == kColumns ? kSingleRowY : kLowestRowY + level * kCell.y};
}

std::vector<Ref<RewardItem>> RewardTiles::Create(const std::vector<CommonReward>& rewards, const Ref<Node>& content) {
    const int count = static_cast<int>(rewards.size());
    // Up to six rewards keep full size; seven to nine make three rows and shrink to 2/3. An empty
    // list also gives 1.
    content->SetScale(static_cast<float>(kRowsThatFit) / std::max(kRowsThatFit, RowsFor(count)));
    std::vector<Ref<RewardItem>> tiles;
    for (int i = 0; i < count; ++i) {
        const auto tile =
            Instantiate<RewardItem>(ResourceLoadHelper::LoadTemplate("UI/Common/CommonRewardItem"), content);
        tile->Init(rewards[i]);
        tile->GetNode().SetPosition(Position(i, count));
        tile->GetNode().SetActive(false);
        tiles.push_back(tile);
    }
    return tiles;
}

void RewardTiles::Reveal(const Ref<Node>& tile) {
    // Set before the tile becomes active, so that it does not flash at full size.
    tile->SetScale(kHiddenScale);
    tile->SetActive(true);
    Tween::Sequence(tile)
        .RealTime()
        .Append(Tween::ScaleTo(tile, kPeakScale, kGrowTime))
        .Append(Tween::ScaleTo(tile, 1.f, kSettleTime));
}

}  // namespace nuvora
