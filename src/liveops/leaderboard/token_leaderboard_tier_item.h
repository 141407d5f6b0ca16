/// The badge of one league tier: its trophy on a podium, darkened unless it is the player's, and locked if it is
/// higher.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class Image;
class Text;
struct TokenLeaderboardLeagueTierModel;

class TokenLeaderboardTierItem final : public Component {
public:
    /// As seen from the tier `currentStage`, and without its name.
    void Init(const TokenLeaderboardLeagueTierModel& tierModel, int currentStage);
    void ShowName(bool show);
    void ShowBottom(bool show);

    void PlayUnlockAnim();
    void PlayLockAnim();
    void PlayLightAnim();
    void PlayDarkAnim();

private:
    void ShowMasks(bool show);

    Ref<Image> _tierIcon;
    Ref<Image> _tierMask;
    Ref<Text> _tierName;
    Ref<Node> _locked;
    Ref<Node> _bottom;
    Ref<Node> _maskBottom;
    Ref<Animator> _unlockAnim;

    NV_COMPONENT(TokenLeaderboardTierItem, Component, _tierIcon, _tierMask, _tierName, _locked, _bottom, _maskBottom,
                 _unlockAnim)
};

}  // namespace nuvora
