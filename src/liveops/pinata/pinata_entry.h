/// The pinata's place on the home screen: a dot for each win of the current task, and that task's egg. A tap shows the
/// list of tasks, which also comes by itself the first time and whenever a new task begins.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/framework/activity_entry_with_preview.h"

namespace nuvora {

class PinataActivity;
class PinataEntryEgg;
class PinataEntryItem;
class PinataTip;
class RowLayout;

class PinataEntry final : public ActivityEntryWithPreview {
public:
    /// False when the tip can't be shown now.
    bool TryAutoShowTipForStageIncreased(int stage, std::string_view from);

private:
    /// Where the play button belongs while it stands above the first tip's mask.
    struct PlayButtonHome {
        Ref<Node> button;
        Ref<Node> parent;
        int siblingIndex;
        Vec2 position;
        Vec2 scale;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnInit() override;
    void OnStatesChanged(bool isFirst) override;
    /// The egg is a button of its own, and a locked entry takes no taps.
    void SetLockObjs(bool isLocked) override;
    void DoFlyItemAni(int addCount, float delay, Action onFinished) override;
    void OnButtonClicked() override;

    void UpdateProgress();
    void RefreshItems(int goal, int progress);
    void FitItems(int count);

    void TryAutoShowFirstTip();
    void OnTipShown();
    void OnTipHidden();
    void LiftPlayButton();
    void RestorePlayButton();

    Ref<PinataTip> _pinataTip;
    Asset<Template> _entryItemClone;
    Ref<PinataEntryEgg> _entryEgg;
    Ref<RowLayout> _entryHorizontalLayout;
    /// Dims the screen.
    Ref<Node> _PinataFirstTipMask;
    /// Covers the entry, or the tap that closes the tip would open it again.
    Ref<Node> _PinataTipMask;

    std::shared_ptr<PinataActivity> _pinataActivity;
    std::vector<Ref<PinataEntryItem>> _entryItemList;
    std::optional<int> _lastRefreshedProgress;
    std::optional<PlayButtonHome> _playButtonHome;
    bool _pendingAutoShowMark = false;
    std::string _nextTipTrackingFrom;

    NV_COMPONENT(PinataEntry, ActivityEntryWithPreview, _pinataTip, _entryItemClone, _entryEgg, _entryHorizontalLayout,
                 _PinataFirstTipMask, _PinataTipMask)
};

}  // namespace nuvora
