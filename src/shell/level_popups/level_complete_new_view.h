/// The popup of a won level. A star flies into the level chest, a full chest opens, and the level's coins are taken
/// plainly or multiplied by an ad. Its clips drive it from step to step. Coins are granted before they are shown, so
/// none are lost to a player who leaves midway.
#pragma once

#include <string>
#include <vector>

#include "board/data/common_reward.h"
#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "foundation/ui/pop_up_base_view.h"
#include "shell/home/chest_progress.h"

namespace nuvora {

// Forward declarations are enough because the members hold these types through Ref or Asset.
// CommonReward and ChestProgress are stored by value, so their headers are included in full.
class Animator;
class Button;
class CanvasGroup;
class RewardItem;
class Skeleton;
class Slider;
class Template;
class Text;

class LevelCompleteNewView final : public PopUpBaseView {
public:
    static constexpr int LevelCoinCount = 10;

    static float GetMultiplierByValue(float value);

private:
    void OnWake() override;
    void StartView() override;
    void InitView() override;
    void AddButtonListener() override;
    void InitTurntable();
    void ShowMultiplier(float value);
    // Takes the progress by value, so it can draw either stored snapshot as well as a state
    // between them.
    void DrawBar(ChestProgress progress);

    // Events of the clips.
    void PlayStarFlyAnim();
    void OnAnim1Finished();
    void PlayStarChestRewardsFlyAnim();
    void PlayStarChestRewardsHideAnim();
    void CheckAndShowRateView();

    void OnStarArrived();
    void ClaimBoxRewards();
    void TakeBoxRewards();
    void OnBoxRewardsVideoClicked();
    void DoubleBoxRewards();
    void ReportBoxClaim(const std::string& reason) const;
    void HideTile(const Tween& sequence, int index);

    void CheckAndShowLevelCoins();
    // The button and the count come from the caller, so the method is not tied to one of the coin
    // buttons or to the plain amount.
    void TakeLevelCoins(const Ref<Button>& button, int count);
    void OnLevelCoinsVideoClicked();

    void EnableBoxButtons(bool enable);
    void EnableCoinButtons(bool enable);
    // The answer to an ad comes later than the call, so both outcomes are handed over as actions,
    // one for a watched ad and one for a failed one.
    void WatchAd(const std::string& place, Action onWatched, Action onFailed);
    void FlyCoins(int count, Vec2 from, Action then);
    void NextAction();
    void NextLevel();
    void Leave();

    Ref<Animator> animator;
    Ref<Text> _tmpNormalStateCoin;
    Ref<Text> _tmpMultiStateCoinBtn;
    Ref<Text> _tmpMultiStateVideoCoin;
    Ref<Text> _tmpMultiStateVideoMultiple;
    Ref<Text> _tmpProgressTxt;
    Ref<Button> _btnBoxRewardsVideo;
    Ref<Button> _btnBoxRewardsNormal;
    Ref<Button> _btnBoxRewardsNormalSingle;
    Ref<Button> _btnLevelCoinsVideo;
    Ref<Button> _btnLevelCoinsNormal;
    Ref<Button> _btnLevelCoinsNormalSingle;
    Ref<Node> _rtfStar;
    Ref<Node> _rtfStarPs;
    Ref<Node> _rtfBox;
    Ref<Node> _rtfProgress;
    Asset<Template> _rewardItemTemplate;
    Ref<Node> _rtfStarChestRewardsContainer;
    Ref<Slider> turntable;
    Ref<Skeleton> _character;
    Ref<Node> _goBoxPs;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Skeleton> _fadingCharacter;

    std::vector<CommonReward> _rewards;
    std::vector<Ref<RewardItem>> _rtfRewardItems;
    // These flags start out false, so nothing may be doubled, multiplied or opened until a later
    // step sets them.
    bool _bBoxRewardsCanDouble = false;
    bool _bLevelCoinsCanMultiple = false;
    bool _bCanOpenStarChest = false;
    // Two snapshots rather than one, so the bar can still show the old state after the player's
    // own progress has moved on.
    ChestProgress _chestBefore;
    ChestProgress _chestAfter;
    Tween _turntableSeq;

    // Lists the fields and the five methods that the clips call by name. A new clip event needs an
    // entry here as well as its declaration, and a rename must be matched in the clips.
    NV_COMPONENT(LevelCompleteNewView, PopUpBaseView, animator, _tmpNormalStateCoin, _tmpMultiStateCoinBtn,
                 _tmpMultiStateVideoCoin, _tmpMultiStateVideoMultiple, _tmpProgressTxt, _btnBoxRewardsVideo,
                 _btnBoxRewardsNormal, _btnBoxRewardsNormalSingle, _btnLevelCoinsVideo, _btnLevelCoinsNormal,
                 _btnLevelCoinsNormalSingle, _rtfStar, _rtfStarPs, _rtfBox, _rtfProgress, _rewardItemTemplate,
                 _rtfStarChestRewardsContainer, turntable, _character, _goBoxPs, _canvasGroup, _fadingCharacter,
                 PlayStarFlyAnim, OnAnim1Finished, PlayStarChestRewardsFlyAnim, PlayStarChestRewardsHideAnim,
                 CheckAndShowRateView)
};

}  // namespace nuvora
