/// The screen laid over the board: header, booster bar, the counters that popups call up, the ticker and a place for
/// effects. It stays for consecutive levels and is closed on the way home.
#pragma once

#include "base/math.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class CoinPanel;
class LifePanel;
class ParticleEmitter;
class ScrollingTickerItem;
class Template;
class Text;
class ToolsArea;
class TopBar;
enum class EnumRewardItem;
struct ScrollingTickerModel;

class GameView final : public Component {
public:
    /// At every level start, once the board and its boxes exist.
    void Init();
    void InitTimeLimit(float timeLimit);
    void UpdateTimeLimit(float leftTime);

    void UpdateTools();
    void ResetToolTipTimer();

    // Where things fly to or come from, in the world.
    Vec2 GetToolIconPosition(EnumRewardItem type) const;
    Vec2 CoinIconPos() const;
    float BoxInitPosX() const;
    Ref<Node> LeaderboardTokenIconTrans() const { return _leaderboardTokenIcon; }

    void ActivateLifePanel(bool flag);
    void ActivateCoinPanel(bool flag);
    bool IsLifePanelActive() const;
    bool IsCoinPanelActive() const;
    void ShowCoinAddBtn(bool show);

    void ActivateLeaderboardToken(bool isActive);
    void InitLeaderboardToken() { ActivateLeaderboardToken(false); }
    void CheckLeaderboardToken();
    void UpdateLeaderboardTokenCount();

    /// Holds the ticker while a view that pauses the game is open.
    void CheckCover();
    /// `startPos` gives the height in the world. The caller may pause the tween; it ends by itself.
    Tween PlayScrollingTickerAnimation(const ScrollingTickerModel& model, Vec2 startPos, Action completeAction);

    /// The height in the world below which the board is out of sight behind the dock.
    float BoardSightBottom() const;
    Ref<Node> SpawnUiEffect(const Asset<Template>& effect);
    void SetUiEffectWorldPosition(const Ref<Node>& effect, Vec2 worldPosition);

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnLeaderboardTokenFlyAnimEnd();
    void JamFallScreenBottom(Vec2 screenPosition);

    Ref<TopBar> _topBar;
    Ref<LifePanel> _lifePanel;
    Ref<CoinPanel> _coinPanel;
    Ref<Node> _coinIconTrans;
    Ref<ToolsArea> _toolsArea;
    Ref<Node> _particles;
    /// The bar along the bottom, in front of the board.
    Ref<Node> _dock;
    Ref<Text> _txtDebugInfo;
    Ref<Node> _tfBoxInit;
    OptionalRef<Node> _leaderboardTokenPanel;
    OptionalRef<Node> _leaderboardTokenIcon;
    OptionalRef<ParticleEmitter> _leaderboardTokenEffect;
    OptionalRef<Text> _txtLeaderboardTokenCount;
    Ref<Node> _effects;
    /// Clips the ticker's line at the sides of the screen.
    Ref<Node> _tickerLane;
    Ref<ScrollingTickerItem> scrollingTicker;

    NV_COMPONENT(GameView, Component, _topBar, _lifePanel, _coinPanel, _coinIconTrans, _toolsArea, _particles, _dock,
                 _txtDebugInfo, _tfBoxInit, _leaderboardTokenPanel, _leaderboardTokenIcon, _leaderboardTokenEffect,
                 _txtLeaderboardTokenCount, _effects, _tickerLane, scrollingTicker)
};

}  // namespace nuvora
