/*
 * Builds the booster bar from one table, routes presses to using or buying a booster, and runs the
 * reminder bubble. UpdateTools refills the bar; a locked booster gets no entry in _buttons, which
 * is how later lookups tell it from a usable one. Press ends in the table row's function or in
 * Purchase, and the bubble closes after either. The reminder goes from ResetToolsTip, which starts
 * _tipTimer, through ShowToolTip, which picks a booster, to ShowTip; CloseTip takes the bubble
 * down and stops the tweens.
 */
#include "board/flow/tools_area.h"

#include "board/data/player_data_controller.h"
#include "board/data/tool_report_name.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/tool_button.h"
#include "board/flow/tool_lock_button.h"
#include "board/state/game_state.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/timer.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "services/analytics/behavior_tracker_util.h"
#include "shell/guides/unlock_manager.h"
#include "shell/home/purchase_tool_view.h"
#include "shell/home/unlock_tool_view.h"

namespace nuvora {
namespace {

/// The margin that the bubble keeps from the edges of the screen.
constexpr float kPadding = 65;
/// The close button sits inside the right end of the bubble, this far from its edge.
constexpr float kCloseButtonInset = 38;
// Length of one tween step. The icon's loop has eight of them and a pause of 0.5, so 8/6 + 0.5,
// about 1.83, for each round.
constexpr float kTipStep = 1 / 6.f;
constexpr float kTipSmallest = 0.3f;

const PropReminderConfig& Reminder() { return RemoteConfigCache::Live().experiment_config.prop_reminder_config; }

// Gives 0 outside a game, so the current state is read only while there is one.
int ScrewsInHolder() {
    const GamePlayController& driver = GamePlayController::Instance();
    return driver.IsInGame() ? driver.CurrentGameState().HolderScrewsCount() : 0;
}

// The flags take one away and raise the change event; Purchase passes the opposite of both.
void Spend(EnumRewardItem type, const std::string& name) {
    const GamePlayController& driver = GamePlayController::Instance();
    PlayerDataController::Instance().ChangeToolNum(type, false, 1, true);
    BehaviorTrackerUtil::Instance().UseProps(driver.GetProgress(), driver.GetUseTime(), name);
}

// The limit is checked before anything else, so a refused hole costs nothing.
void UseHole() {
    GamePlayController& driver = GamePlayController::Instance();
    if (!driver.CheckToolHoleUsable()) return UIManager::Instance().ShowTipDialog("Round limit reached");
    driver.UseToolHole();
    Spend(EnumRewardItem::Hole, "hole");
}

/// The hammer is spent when it strikes, not when it is armed.
void UseHammer() { GamePlayController::Instance().UseToolHammer(); }

void UseMagnet() {
    GamePlayController& driver = GamePlayController::Instance();
    if (!driver.CheckMagnetUsable()) return;
    driver.UseMagnet();
    Spend(EnumRewardItem::Magnet, "magnet");
}

}  // namespace

// `use` is a plain function pointer, so it can't reach the ToolsArea; `tip` is the text handed to
// Localize.
struct ToolsArea::Booster {
    EnumRewardItem type;
    void (*use)();
    const char* tip;
};

// The row order is the order in which the buttons are made. Button and popup callbacks keep
// references to these rows, which works because the table is static.
const ToolsArea::Booster ToolsArea::kBoosters[] = {
    {EnumRewardItem::Hole, UseHole, "Get a new hole!"},
    {EnumRewardItem::Hammer, UseHammer, "Break a glass!"},
    {EnumRewardItem::Magnet, UseMagnet, "Remove all screws!"},
};

NV_REGISTER(ToolsArea)

void ToolsArea::OnFirstFrame() {
    GamePlayController::Instance().OnHammerModeChanged.Add(this, &ToolsArea::OnHammerModeChanged);
    _btnCancel->Clicked.Add(this, &ToolsArea::CancelHammer);
    // CloseTip clears _showingTip at once while the bubble is still shrinking, so a second click
    // in that time doesn't start the closing again.
    _btnCloseTip->Clicked.Add(this, [this] {
        if (_showingTip) CloseTip();
    });
}

// The order matters: CheckToolGuide looks in the _buttons that InitToolsData fills, and
// ResetToolsTip reads ShowToolGuide after the unlock views have had their turn.
void ToolsArea::UpdateTools() {
    InitToolsData();
    CheckToolGuide();
    ResetToolsTip();
}

void ToolsArea::InitToolsData() {
    // Hidden first, so that the old buttons don't show beside the new ones even if their nodes go
    // later.
    for (const Ref<Node>& old : _toolsContent->Children()) old->SetActive(false);
    DestroyChildren(*_toolsContent);
    // InitToolButton adds only unlocked boosters, so an old entry would otherwise outlive its
    // button.
    _buttons.clear();
    for (const Booster& booster : kBoosters) InitToolButton(booster);
}

void ToolsArea::InitToolButton(const Booster& booster) {
    UnlockManager& unlocks = UnlockManager::Instance();
    if (!unlocks.IsToolUnlocked(booster.type)) {
        Instantiate<ToolLockButton>(ResourceLoadHelper::LoadTemplate("UI/GameView/Button_Tool_Lock"), _toolsContent)
            ->Init(unlocks.GetToolUnlockLevel(booster.type));
        return;
    }
    // Wraps a handler so that the bubble closes after it, also when the handler returned early, as
    // Press does for a magnet with no screws to clear.
    const auto closingTip = [&](void (ToolsArea::*act)(const Booster&)) {
        return WhileAlive(this, [this, act, &booster] {
            (this->*act)(booster);
            CloseTip();
        });
    };
    const auto button =
        Instantiate<ToolButton>(ResourceLoadHelper::LoadTemplate("UI/GameView/Button_Tool"), _toolsContent);
    const int owned = PlayerDataController::Instance().GetToolNum(booster.type);
    button->Init(booster.type, owned, closingTip(&ToolsArea::Press), closingTip(&ToolsArea::Purchase));
    _buttons[booster.type] = button;
}

void ToolsArea::CheckToolGuide() {
    for (const Booster& booster : kBoosters) {
        if (ButtonOf(booster.type)) UnlockManager::Instance().ShowToolUnlockView(booster.type);
    }
}

// Null for a locked booster and before the first UpdateTools, so callers have to check.
Ref<ToolButton> ToolsArea::ButtonOf(EnumRewardItem type) const {
    const auto found = _buttons.find(type);
    return found == _buttons.end() ? nullptr : found->second;
}

Vec2 ToolsArea::GetToolIconPosition(EnumRewardItem type) const {
    const Ref<ToolButton> button = ButtonOf(type);
    return button ? button->IconPos() : Vec2(0);
}

// The magnet's check comes before the count: with an empty holder, even a player without magnets
// gets the message and not the purchase popup.
void ToolsArea::Press(const Booster& booster) {
    if (booster.type == EnumRewardItem::Magnet && ScrewsInHolder() <= 0) {
        return UIManager::Instance().ShowTipDialog("No screws to clear");
    }
    if (PlayerDataController::Instance().GetToolNum(booster.type) <= 0) return Purchase(booster);
    booster.use();
}

void ToolsArea::Purchase(const Booster& booster) {
    const auto popup = UIManager::Instance().OpenUI<PurchaseToolView>("UI/Tools/PurchaseToolView", true);
    if (!popup) return;
    // No event: the count on the button changes when the bought booster has flown there.
    popup->Init(booster.type, [&booster](const std::string& reason) {
        PlayerDataController::Instance().ChangeToolNum(booster.type, true, 1, false);
        BehaviorTrackerUtil::Instance().GetProps(ToolReportName(booster.type), reason, 1);
    });
}

void ToolsArea::OnHammerModeChanged(bool isHammerMode) {
    _toolsContent->SetActive(!isHammerMode);
    _goHammerMode->SetActive(isHammerMode);
}

// Swaps the panels itself, then makes the same driver call as a press on the hammer. That press
// stopped the reminder's timer through CloseTip, so the wait is started again here.
void ToolsArea::CancelHammer() {
    OnHammerModeChanged(false);
    UseHammer();
    ResetToolsTip();
}

void ToolsArea::ResetToolsTip() {
    // The limit itself is excluded: with a limit of 10, level 11 is the first with reminders.
    const bool due = PlayerDataController::Instance().CurrentLevel() > Reminder().condition.level_limit;
    if (!Reminder().enabled || !due || UnlockToolView::ShowToolGuide) return;
    Timer::Cancel(_tipTimer);
    _tipTimer = Timer::DelayAction(this, Reminder().condition.show_time, [this] { ShowToolTip(); });
    if (_showingTip) CloseTip();
}

void ToolsArea::ShowToolTip() {
    const int waiting = ScrewsInHolder();
    // An empty holder suggests the hammer, 1 or 2 screws the hole, 3 or more the magnet.
    const auto type = waiting == 0   ? EnumRewardItem::Hammer
                      : waiting <= 2 ? EnumRewardItem::Hole
                                     : EnumRewardItem::Magnet;
    const Ref<ToolButton> button = ButtonOf(type);
    // A locked choice shows no bubble at all; no other booster takes its place. The hammer is
    // suggested whatever IsEnableUsed says.
    if (!button || (type != EnumRewardItem::Hammer && !button->IsEnableUsed())) return;
    // The search can't miss, as the three types chosen above all have a row.
    ShowTip(*std::ranges::find(kBoosters, type, &Booster::type));
}

// Needs a booster that has a button, which ShowToolTip has checked.
void ToolsArea::ShowTip(const Booster& booster) {
    const Ref<ToolButton> button = ButtonOf(booster.type);
    _rtfPropIcon = button->IconRect();
    _txtToolTipsDes->SetText(Localize(booster.tip));
    _goToolTip->SetWorldPosition(button->GetNode().WorldPosition());
    _goToolTip->SetActive(true);
    // The new text changes the width of the bubble, and both the close button and KeepTipOnScreen
    // read that width next.
    Layout::Rebuild(*_rtfTipsBg);
    _btnCloseTip->GetNode().SetPosition({_rtfTipsBg->Size().x / 2 - kCloseButtonInset, 2});
    KeepTipOnScreen();
    _showingTip = true;
    ShowTipAnimation();
    Timer::DelayAction(this, Reminder().condition.auto_close_time, [this] { CloseTip(); });
}

// Shifts the bubble towards the middle by as much as it would stick out. With x = 300, a bubble
// 500 wide and an area 1000 wide, 300 + 250 + 65 - 500 = 115, so it moves to -115; at x = -300 it
// moves to 115. A bubble that fits gets 0, which also clears the shift of an earlier one.
void ToolsArea::KeepTipOnScreen() {
    const float x = GetNode().ToLocal(_goToolTip->WorldPosition()).x;
    const float overhang = std::abs(x) + _rtfTipsBg->Size().x / 2 + kPadding - GetNode().Size().x / 2;
    _rtfTips->SetPosition({std::max(overhang, 0.f) * (x <= 0 ? 1 : -1), 0});
}

void ToolsArea::ShowTipAnimation() {
    // The icon and idle tweens loop forever, so those of an earlier bubble would otherwise keep
    // running beside the new ones.
    KillTipTweens();
    const auto turn = [this](float degrees) { return Tween::RotateTo(_rtfPropIcon, degrees, kTipStep); };
    const auto grow = [this](float scale) { return Tween::ScaleTo(_rtfPropIcon, scale, kTipStep); };
    _iconTipSeq = Tween::Sequence(_rtfPropIcon).Append(grow(1.1f)).Join(turn(5));
    // Swings the icon while it keeps the 1.1 scale; only the last step brings it back to 1.
    for (const float degrees : {0, -5, 0, 5, 0}) _iconTipSeq.Append(turn(degrees));
    _iconTipSeq.Append(grow(1.1f))
        .Join(turn(-5))
        .Append(grow(1))
        .Join(turn(0))
        .AppendInterval(0.5f)
        .Loops(Tween::kForever);

    _rtfTipCenter->SetScale(kTipSmallest);
    // Grows past full size, settles and waits one step, 3/6 = 0.5 in all, before the endless pulse
    // begins. The pulse is kept in _tipIdleSeq so that KillTipTweens can reach it.
    _tipShowSeq = Tween::Sequence(this)
                      .Append(Tween::ScaleTo(_rtfTipCenter, 1.1f, kTipStep))
                      .Append(Tween::ScaleTo(_rtfTipCenter, 1, kTipStep))
                      .AppendInterval(kTipStep)
                      .OnComplete(this, [this] {
                          _tipIdleSeq =
                              Tween::ScaleTo(_rtfTipCenter, 1.05f, 0.5f).Loops(Tween::kForever, LoopType::Yoyo);
                      });
}

void ToolsArea::CloseTip() {
    _showingTip = false;
    // The loops have to stop first, or they would work against the tweens below that bring the
    // icon back to rest.
    KillTipTweens();
    // Null until the first bubble, and CloseTip also runs on presses before that.
    if (_rtfPropIcon) {
        Tween::ScaleTo(_rtfPropIcon, 1, kTipStep);
        Tween::RotateTo(_rtfPropIcon, 0, kTipStep);
    }
    // The node is switched off only after the shrinking. The tween is kept so that a bubble opened
    // meanwhile can kill it and isn't hidden by its callback.
    _tipCloseTween = Tween::ScaleTo(_rtfTipCenter, kTipSmallest, kTipStep).OnComplete(this, [this] {
        _goToolTip->SetActive(false);
    });
    Timer::Cancel(_tipTimer);
}

// The list holds copies, so Kill has to work through the handle. At the first bubble all four are
// still empty.
void ToolsArea::KillTipTweens() {
    for (const Tween& tween : {_tipShowSeq, _tipIdleSeq, _iconTipSeq, _tipCloseTween}) tween.Kill();
}

}  // namespace nuvora
