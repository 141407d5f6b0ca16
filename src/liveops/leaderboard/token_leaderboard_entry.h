/// The league's button on the home screen, with the player's rank and the time left.
#pragma once

#include "liveops/framework/activity_entry_with_preview.h"

namespace nuvora {

class TokenLeaderboardActivity;

class TokenLeaderboardEntry final : public ActivityEntryWithPreview {
public:
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    void OnInit() override;
    void OnClose() override { Unsubscribe(); }
    void OnStatesChanged(bool isFirst) override;
    void SetTime(int remainTime) override;
    void SetLockObjs(bool isLocked) override;
    void OnButtonClicked() override;

    void SetView();
    void Unsubscribe();

    Ref<Node> _rankObj;
    Ref<Text> _rankTxt;
    Ref<Node> _finishedObj;
    std::shared_ptr<TokenLeaderboardActivity> _tokenLeaderboardActivity;

    NV_COMPONENT(TokenLeaderboardEntry, ActivityEntryWithPreview, _rankObj, _rankTxt, _finishedObj)
};

}  // namespace nuvora
