/// The strip of the win streak's multipliers, one badge for each stage. Stages count from 1.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {

class Template;
class TokenLeaderboardActivity;
class TokenLeaderboardTokenScaleItem;

class TokenLeaderboardTokenItem final : public Component {
public:
    void Init(std::shared_ptr<TokenLeaderboardActivity> activity, int initStage);
    /// Walks the selection over the stages in between, then sweeps the light along.
    void PlaySelectChangeAnim(int preStage, int curStage);
    /// Selects the current stage at once.
    void ChangeSelectItem();
    void PlayLightAnim();

    /// In the world; 0 for a stage without a badge.
    float GetItemPosX(int stage) const;
    /// A little above the badge.
    Vec2 GetItemFlyPos(int stage) const;

private:
    using Badge = TokenLeaderboardTokenScaleItem;

    Ref<Badge> BadgeOf(int stage) const;
    void PlayLater(int frame, int stage, void (Badge::*play)());

    Ref<Node> _content;
    Asset<Template> _item;
    std::shared_ptr<TokenLeaderboardActivity> _tokenLeaderboardActivity;
    std::vector<Ref<Badge>> _tokenItems;

    NV_COMPONENT(TokenLeaderboardTokenItem, Component, _content, _item)
};

}  // namespace nuvora
