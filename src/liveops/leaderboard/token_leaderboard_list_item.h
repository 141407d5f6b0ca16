/// What a leaderboard's rows and separators share: they wait unseen, then slide in from the right.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class CanvasGroup;

class TokenLeaderboardListItem : public Component {
public:
    static constexpr float kSlideTime = 0.5f;

    void Show();
    void Hide();
    bool IsHide() const;
    virtual void PlayAppearAnim() = 0;

protected:
    void OnWake() override;
    static void SlideIn(Node& node);

private:
    OptionalRef<CanvasGroup> _cg;

    NV_COMPONENT(TokenLeaderboardListItem, Component, _cg)
};

}  // namespace nuvora
