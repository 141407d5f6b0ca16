/// Decides which popup opens by itself, at home or at the start of a level. Each turn opens the first candidate that is
/// due, if any; closing a popup asks for the next turn.
#pragma once

#include "foundation/core/singleton.h"

namespace nuvora {

/// The candidates, most urgent first.
enum class TypeOfPopup {
    PinataView,
    NoAdView,
    UnlockView,
    GuideView,
    HardLevelView,
    TimeLimitLevelView,
    WinStreakView,
    Mail,
    TokenLeaderboardPreview,
    TokenLeaderboardEndView,
};

class PopupController final : public Singleton<PopupController> {
public:
    /// One turn. Nothing opens over another popup or over the shop page.
    void TryToPopup();
    /// A turn at the end of the frame.
    void DelayCallTryToPopup();

    /// Whether the home screen must ignore taps, as it does while a pinata reward is waiting.
    bool NeedClickMask() const;
    bool NeedShowPopupView_Pinata() const;
    /// Tells the home screen when the answer of `NeedClickMask` has changed.
    void CheckClickPermission();

    void TryAutoShowPinataTipOnStageIncreased();
    bool CanAutoShowPinataTipNow() const;

private:
    void Init() override;
    void OnUIClosed();
    bool TryToShow(TypeOfPopup type);
    bool TryToShowInLevel(TypeOfPopup type);

    bool _needClickMask = false;
    /// The attempts at a level that have had their notice.
    Ref<Object> _hardNoticeAttempt;
    Ref<Object> _timeNoticeAttempt;
};

}  // namespace nuvora
