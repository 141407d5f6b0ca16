/// Cheers the player on during one attempt: banners for boxes filled in quick succession, fireworks every few boxes,
/// and a banner for emptying a crowded holder. Banners and fireworks are earned when a box fills and played a moment
/// later, as its lid closes.
#pragma once

#include <deque>
#include <optional>

namespace nuvora {

enum class JiliEffectType;

class LevelPraise final {
public:
    /// Taps allowed between two filled boxes for the combo to go on.
    static constexpr int DefaultComboClickThreshold = 4;
    /// So many screws in the holder make emptying it worth a banner.
    static constexpr int HolderClearPreparePeakScrewCount = 4;

    void CountClick() { ++_clickCountSinceLastStageFilled; }
    /// Takes the boxes filled so far, this one included, and the percentage of screws taken.
    void OnStageFilled(int filledBoxes, int progress);
    int MaxComboCount() const { return _maxComboCount; }

    /// The next earned banner, numbered from 1 within its combo, and the tier of the next earned fireworks.
    std::optional<int> TakePendingComboAnimation();
    std::optional<int> TakePendingFireworksCelebration();
    void TryPlayPendingComboAnimation();
    void TryPlayPendingFireworksCelebration();

    void UpdateHolderClearState(int holderScrews);
    void TryPlayHolderClearAnimation(int holderScrews);

    /// Shows a banner over the holder.
    static void SpawnJiliEffect(JiliEffectType type, int num);

private:
    void UpdateComboOnStageFilled(int progress);
    void UpdateFireworksOnStageFilled(int filledBoxes);
    void PlayHolderClearAnimation();

    int _clickCountSinceLastStageFilled = 0;
    int _comboCount = 0;
    int _maxComboCount = 0;
    int _comboAnimationIndex = 0;
    std::deque<int> _pendingComboAnimationIndexes;
    int _fireworksCelebrationPlayCount = 0;
    std::deque<int> _pendingFireworksCelebrations;
    bool _holderClearPrepared = false;
    int _stagingClearTriggerIndexLevel = 0;
};

}  // namespace nuvora
