/// The older popup of a won level. It pays nothing for the level itself, only a full level chest, whose coins an ad
/// multiplies. Its clips call it by name through an `AnimationEventHandle`.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "foundation/ui/pop_up_base_view.h"
#include "shell/home/chest_progress.h"

namespace nuvora {

class AnimationEventHandle;
class Animator;
class BigCoin;
class Button;
class CanvasGroup;
class CoinPanel;
class ParticleEmitter;
class ScrollingTickerItem;
class Skeleton;
class Slider;
class Template;
class Text;
struct ScrollingTickerModel;

class LevelCompleteView final : public PopUpBaseView {
public:
    static float GetMultiplierByValue(float value);
    /// The columns and rows of big coins that cover a screen of that many pixels.
    static glm::ivec2 BigCoinGrid(Vec2 screenSize);

    // True pauses the ticker and false lets it run on.
    void SetScrollingTickerState(bool isPause);
    /// This popup picks its own line.
    void ShowScrollingTickerImmed(const ScrollingTickerModel&) {}

private:
    void StartView() override;
    void InitView() override;
    void AddEvent() override;
    void AddButtonListener() override;
    // The float that comes with a clip event is ignored; only the name decides what runs.
    void Invoke(const std::string& method, float);
    void ShowMultiplier(const char* prefix);
    void DrawBar(ChestProgress progress);

    // Events of the clips.
    void OnAppearAnimEnd() override;
    void RandTurntable();
    void PlayFlyCoinAnim();
    // Besides being open to clips by name, this is the callback that PlayFlyCoinAnim hands to the
    // flight.
    void OnFirstCoinArrived();
    void OnChestCoinAppear();
    void OnLevelCoinsCollect();
    void ChangeBoxLayer();
    // Does nothing but has to stay listed: Invoke throws on an unknown name, so a clip event with
    // this name would fail without it.
    void PlayChestOpenSound() {}
    void GenerateBigCoin();

    void OnWatchAdClicked();
    void ClaimMultiplied();
    void ClaimPlain(const Ref<CanvasGroup>& buttons);
    void FlyClaimedCoins();
    void CreateBigCoin(int id, Vec2 position);
    void FlyBigCoins();
    // Both coin flights end here, the one after a claim and the one of the big coins.
    void OnClaimAnimEnd();
    void ShowContinuePrompt();
    void PlayScrollingTicker();
    void OnMaskClicked();

    Ref<Animator> animator;
    Ref<AnimationEventHandle> animationEventHandle;
    Ref<Slider> turntable;
    Ref<Node> imgProgressBar;
    Ref<Button> btnWatchAD;
    Ref<Button> btnNormal;
    // Takes the place of cgStarChestBtn below the level from which ads are offered.
    Ref<Button> btnNormal2;
    Ref<Button> btnMask;
    Ref<Text> txtWatchAdVideo;
    Ref<Text> txtClaimMulti;
    Ref<Text> txtNormalClaim;
    Ref<Text> tmpProgressTxt;
    Ref<Text> tmpCoinCount;
    Ref<Node> tsfContinue;
    Ref<Node> tsfCoinHeap;
    Ref<Node> tsfProgressBg;
    Ref<Node> tsfClaimContent;
    Ref<Node> tsfSmallStarChest;
    Ref<Node> tsfBigCoinContent;
    Ref<Node> _effects;
    Ref<CoinPanel> coinPanel;
    Ref<ParticleEmitter> psStarChestCoin;
    Ref<ParticleEmitter> psCoinCountChange;
    Asset<Template> bigCoin;
    Ref<Skeleton> _character;
    // Its raycast flag also records that the coins were claimed, so switching it off for another
    // reason would make a watched ad pay nothing.
    Ref<CanvasGroup> cgStarChestBtn;
    Ref<ScrollingTickerItem> scrollingTicker;

    // The chest's coins before any multiplier. The plain claim pays exactly this amount.
    int _rewardCoin = 0;
    // Its limit scales the bar until the claim ends, even when _chestAfter already belongs to the
    // next chest.
    ChestProgress _chestBefore;
    ChestProgress _chestAfter;
    // Empty until RandTurntable runs. Both claims and the ad need it to hold the slider still.
    Tween _turntableSeq;
    // The big coins that have not landed yet.
    std::vector<Ref<BigCoin>> _listBigCoins;
    Tween _scrollTickerTween;

    // The methods at the end of this list are the ones Invoke can find. The other private methods
    // cannot be called from a clip.
    NV_COMPONENT(LevelCompleteView, PopUpBaseView, animator, animationEventHandle, turntable, imgProgressBar,
                 btnWatchAD, btnNormal, btnNormal2, btnMask, txtWatchAdVideo, txtClaimMulti, txtNormalClaim,
                 tmpProgressTxt, tmpCoinCount, tsfContinue, tsfCoinHeap, tsfProgressBg, tsfClaimContent,
                 tsfSmallStarChest, tsfBigCoinContent, _effects, coinPanel, psStarChestCoin, psCoinCountChange, bigCoin,
                 _character, cgStarChestBtn, scrollingTicker, OnAppearAnimEnd, RandTurntable, PlayFlyCoinAnim,
                 OnFirstCoinArrived, OnChestCoinAppear, OnLevelCoinsCollect, ChangeBoxLayer, PlayChestOpenSound,
                 GenerateBigCoin)
};

}  // namespace nuvora
