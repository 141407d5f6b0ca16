/*
 * Turns filled boxes and the number of screws in the holder into cheers. A filled box updates the
 * combo and fireworks counters at once and pushes what it earned onto one of two queues; later
 * calls pop one entry at a time and show it. The holder banner has no queue: one call arms a flag
 * while the holder is crowded, and another uses it up once the holder is empty. Banners share one
 * spawning path, which positions them over the holder, while fireworks stay where the view puts
 * them.
 */
#include "board/flow/level_praise.h"

#include <algorithm>

#include "board/data/player_data_controller.h"
#include "board/flow/game_play_controller.h"
#include "board/flow/game_view.h"
#include "board/flow/jili_effect_helper.h"
#include "board/world/game_world.h"
#include "board/world/holder_area.h"
#include "engine/scene/template.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/config/remote_config_cache.h"
#include "foundation/core/timer.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "platform/log.h"
#include "services/analytics/behavior_tracker_util.h"

namespace nuvora {
namespace {

constexpr float kBannerLifetime = 1.4f;
constexpr float kFireworksLifetime = 5;
/// The counting banner shows its number in the combo less this, so that it starts at "x2".
constexpr int kBannerNumberOffset = 4;

struct ComboBanner {
    void (*playSound)();
    JiliEffectType type;
};

/// The last one serves all later banners of a combo.
constexpr ComboBanner kComboBanners[] = {
    {ScrewAudioPlayer::PlayCombo1Sound, JiliEffectType::Nice},
    {ScrewAudioPlayer::PlayCombo2Sound, JiliEffectType::Great},
    {ScrewAudioPlayer::PlayCombo3Sound, JiliEffectType::Awesome},
    {ScrewAudioPlayer::PlayCombo4Sound, JiliEffectType::Excellent},
    {ScrewAudioPlayer::PlayCombo5Sound, JiliEffectType::Fantastic},
    {ScrewAudioPlayer::PlayCombo5Sound, JiliEffectType::FantasticNum},
};

struct Fireworks {
    void (*playSound)();
    const char* effect;
};

constexpr Fireworks kFireworksTiers[] = {
    {ScrewAudioPlayer::PlayPraiseConfetti01Sound, "Game/Effect/Caidai/cd1"},
    {ScrewAudioPlayer::PlayPraiseConfetti02Sound, "Game/Effect/Caidai/cd2"},
    {ScrewAudioPlayer::PlayPraiseConfetti03Sound, "Game/Effect/Caidai/cd3"},
};

const PraiseIngameConfig& Config() { return RemoteConfigCache::Live().experiment_config.praise_ingame_config; }

// Asked when a cheer is earned and again when it is played, so a feature switched off in between
// shows nothing. The limit itself counts: with a limit of 10, level 10 is cheered.
bool IsOn(const auto& feature) {
    return Config().enabled && feature.enabled &&
           PlayerDataController::Instance().CurrentLevel() >= feature.level_limit;
}

// Early in a level combos come easily, so only every second one is cheered.
bool ShouldPlayComboAnimation(int combo, int progress) {
    if (!IsOn(Config().combo)) return false;
    // At least 1, since the step is a divisor below.
    const int step = std::max(GamePlayController::DebugComboMultiply, 1);
    // Progress is a percentage and the split a fraction: with a split of 0.5, progress 50 is still
    // early and 51 is not.
    const bool early = progress / 100.0 <= std::clamp(Config().combo.progress_split, 0.0, 1.0);
    // With a step of 1, combos 2, 4 and 6 are cheered early on and every one later. The 64-bit
    // doubling keeps a huge step from overflowing.
    return combo % (early ? int64_t{2} * step : step) == 0;
}

std::optional<int> TakeFront(std::deque<int>& queue) {
    if (queue.empty()) return {};
    const int front = queue.front();
    queue.pop_front();
    return front;
}

// Returns null, after logging why, when the template or the view is missing, so callers must check
// before using the node. The path serves the log only. A spawned effect needs no further care, as
// its timer destroys it.
Ref<Node> SpawnOnScreen(const Asset<Template>& source, const char* path, float lifetime) {
    const Ref<GameView> view = UIManager::Instance().GetGameView();
    if (!source) Log::Warning("[JiliEffect] Template not found: {}", path);
    if (!view) Log::Warning("[JiliEffect] GameView is null.");
    const Ref<Node> effect = source && view ? view->SpawnUiEffect(source) : nullptr;
    if (effect) Timer::DelayAction(effect, lifetime, [effect] { Destroy(effect); });
    return effect;
}

Ref<Node> SpawnOnScreen(const char* path, float lifetime) {
    return SpawnOnScreen(ResourceLoadHelper::LoadTemplate(path), path, lifetime);
}

}  // namespace

void LevelPraise::OnStageFilled(int filledBoxes, int progress) {
    // The first box has no earlier one to be quick after, so it only starts the click count. The
    // combo must be judged before the count is reset below.
    if (filledBoxes > 1) UpdateComboOnStageFilled(progress);
    _clickCountSinceLastStageFilled = 0;
    UpdateFireworksOnStageFilled(filledBoxes);
}

void LevelPraise::UpdateComboOnStageFilled(int progress) {
    const int debugThreshold = GamePlayController::DebugComboClickThreshold;
    // A debug threshold of zero or less means the default. With the default of 4, four taps keep
    // the combo going and a fifth ends it.
    if (_clickCountSinceLastStageFilled > (debugThreshold > 0 ? debugThreshold : DefaultComboClickThreshold)) {
        // The slow box itself does not count: the next quick one makes a combo of 1. Banners
        // already queued stay queued, and the highest combo is kept.
        _comboCount = _comboAnimationIndex = 0;
        return;
    }
    _maxComboCount = std::max(_maxComboCount, ++_comboCount);
    // The index counts cheered combos, not boxes: combos 2 and 4 early in a level queue banners 1
    // and 2.
    if (ShouldPlayComboAnimation(_comboCount, progress))
        _pendingComboAnimationIndexes.push_back(++_comboAnimationIndex);
}

void LevelPraise::UpdateFireworksOnStageFilled(int filledBoxes) {
    const PraiseFireworksConfig& config = Config().fireworks;
    // The lower bound of 1 avoids a division by zero. With 3 boxes per trigger, boxes 3, 6 and 9
    // set off fireworks.
    if (!IsOn(config) || filledBoxes % std::max(config.boxes_per_trigger, 1) != 0) return;
    const int count = ++_fireworksCelebrationPlayCount;
    // Both limits count from the first celebration: with limits of 2 and 5, the first two are tier
    // 1, the third to fifth tier 2, and later ones tier 3.
    _pendingFireworksCelebrations.push_back(count <= config.tier1_max_trigger   ? 1
                                            : count <= config.tier2_max_trigger ? 2
                                                                                : 3);
}

std::optional<int> LevelPraise::TakePendingComboAnimation() { return TakeFront(_pendingComboAnimationIndexes); }

std::optional<int> LevelPraise::TakePendingFireworksCelebration() { return TakeFront(_pendingFireworksCelebrations); }

void LevelPraise::TryPlayPendingComboAnimation() {
    // Taken off the queue before the switch is checked, so a banner that may not play is dropped
    // rather than kept for later.
    const std::optional<int> number = TakePendingComboAnimation();
    if (!number || !IsOn(Config().combo)) return;
    // Numbers start at 1 and the table at 0: number 1 picks the first entry, and number 6 and
    // above the last.
    const ComboBanner& banner = kComboBanners[std::min<size_t>(*number, std::size(kComboBanners)) - 1];
    banner.playSound();
    SpawnJiliEffect(banner.type, *number - kBannerNumberOffset);
}

void LevelPraise::TryPlayPendingFireworksCelebration() {
    const std::optional<int> tier = TakePendingFireworksCelebration();
    if (!tier || !IsOn(Config().fireworks)) return;
    // Only tiers 1 to 3 are ever queued, so the index stays within the table.
    const Fireworks& fireworks = kFireworksTiers[*tier - 1];
    fireworks.playSound();
    SpawnOnScreen(fireworks.effect, kFireworksLifetime);
}

void LevelPraise::UpdateHolderClearState(int holderScrews) {
    // The flag outlasts the peak: going from 4 screws to 2 and then to 0 earns the banner, while
    // going from 3 to 0 does not.
    if (IsOn(Config().staging_clear) && holderScrews >= HolderClearPreparePeakScrewCount) _holderClearPrepared = true;
}

void LevelPraise::TryPlayHolderClearAnimation(int holderScrews) {
    if (!_holderClearPrepared || holderScrews > 0 || !IsOn(Config().staging_clear)) return;
    // Cleared so that the holder has to fill up again before the next banner.
    _holderClearPrepared = false;
    PlayHolderClearAnimation();
}

void LevelPraise::PlayHolderClearAnimation() {
    const GamePlayController& driver = GamePlayController::Instance();
    BehaviorTrackerUtil& tracker = BehaviorTrackerUtil::Instance();
    // Both indexes are raised before they are reported, so the first clear is number 1. One counts
    // within this object, the other lives in the tracker and goes on across levels.
    tracker.StagingClear(driver.GetProgress(), driver.GetUseTime(), driver.GetLevelUseTime(),
                         driver.LevelClearBoxCount(), driver.GetBoxTotalCount(), driver.GetDiffPhaseString(),
                         ++_stagingClearTriggerIndexLevel, ++tracker.info.stagingClearTriggerIndexSession);
    ScrewAudioPlayer::PlayPraiseClearSound();
    SpawnJiliEffect(JiliEffectType::Clear, 0);
}

void LevelPraise::SpawnJiliEffect(JiliEffectType type, int num) {
    constexpr const char* kPath = "Game/Effect/Jili/JiliEffect";
    // A failed load is passed on as it is: trimming it to one banner needs a real template, and
    // the spawn below logs the path.
    const Asset<Template> whole = ResourceLoadHelper::LoadTemplate(kPath);
    // The first banner brings the others along, to make their letters ahead.
    const bool all = !whole || !JiliEffectHelper::OtherWordsForeseen();
    const Ref<Node> effect =
        SpawnOnScreen(all ? whole : JiliEffectHelper::WithBannerOnly(whole, type), kPath, kBannerLifetime);
    if (!effect) return;
    // The effect exists only if the view did, so the view is not checked again here. Without a
    // world the banner still plays, just where it was spawned.
    if (const Ref<GameWorld> world = GamePlayController::Instance().World())
        UIManager::Instance().GetGameView()->SetUiEffectWorldPosition(effect,
                                                                      world->Holder()->GetNode().WorldPosition());
    effect->Get<JiliEffectHelper>()->PlayJiliEffect(type, num);
}

}  // namespace nuvora
