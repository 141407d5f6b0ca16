/// The win streak's home button, inside a ring that shows how much of the current stage is done.
#pragma once

#include <memory>

#include "liveops/framework/activity_entry_base.h"

namespace nuvora {

class Image;
class WinStreakActivity;

class WinStreakEntry final : public ActivityEntryBase {
public:
    bool Check() override;

private:
    void OnInit() override;
    void OnClose() override { _winStreakActivity.reset(); }
    void OnEnable() override;
    void OnDisable() override { Destroy(_flyingIcon); }
    void OnButtonClicked() override;

    void ShowClaim(bool show);
    void FillRing(float share);
    void FlyWinsIn();
    void OnWinsArrived();

    Ref<Node> _goClaim;
    Ref<Image> _imgProgress;
    Ref<Node> _rtfMain;

    std::shared_ptr<WinStreakActivity> _winStreakActivity;
    Ref<Node> _flyingIcon;

    NV_COMPONENT(WinStreakEntry, ActivityEntryBase, _goClaim, _imgProgress, _rtfMain)
};

}  // namespace nuvora
