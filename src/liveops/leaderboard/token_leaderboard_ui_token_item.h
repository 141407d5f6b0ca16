/// A multiplier strip with a marker that hops onto the current stage.
#pragma once

#include <memory>

#include "engine/tween/tween.h"

namespace nuvora {

class TokenLeaderboardActivity;
class TokenLeaderboardTokenItem;

class TokenLeaderboardUITokenItem final : public Component {
public:
    void Init(std::shared_ptr<TokenLeaderboardActivity> activity);
    void PlayJumpAnimation();
    void Close() { Destroy(GetNode()); }

private:
    /// The marker's resting place over the current stage.
    Vec2 Target() const;
    Tween Jump() const;

    Ref<TokenLeaderboardTokenItem> _tokenItem;
    Ref<Node> _orange;
    std::shared_ptr<TokenLeaderboardActivity> _tokenLeaderboardActivity;
    Vec2 _orangePos{0};
    Tween _jumpAnim;

    NV_COMPONENT(TokenLeaderboardUITokenItem, Component, _tokenItem, _orange)
};

}  // namespace nuvora
