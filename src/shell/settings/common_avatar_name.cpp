/*
 * Draws a player's picture, frame and name on whichever of its optional parts are present. The
 * shorter Init overloads end in the longest one, which does the drawing. For the local player it
 * looks up the name and gold pass itself. While enabled, the component listens for two events and
 * redraws if it shows the local player.
 */
#include "shell/settings/common_avatar_name.h"

#include "base/strings.h"
#include "board/data/user_base_data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/text/text.h"
#include "foundation/core/event_util.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/resources/resource_load_helper.h"
#include "liveops/framework/activity_controller.h"

namespace nuvora {

NV_REGISTER(CommonAvatarName)

Asset<Sprite> CommonAvatarName::AvatarSprite(const std::string& avatarId) {
    return ResourceLoadHelper::LoadAtlasSprite("Settings", "Screw_Avatar_" + avatarId);
}

Asset<Sprite> CommonAvatarName::FrameSprite(const std::string& frameId) {
    return ResourceLoadHelper::LoadAtlasSprite("Settings", "Screw_Frame_" + frameId);
}

void CommonAvatarName::OnEnable() {
    // The gold pass is asked of the activities, so the name label may have to change when one
    // closes.
    EventUtil::Subscribe(Events::OnActivityClosed, this, &CommonAvatarName::UpdateView);
    EventUtil::Subscribe(Events::OnAvatarChanged, this, &CommonAvatarName::UpdateView);
}

void CommonAvatarName::OnDisable() {
    // Both subscriptions made in OnEnable are undone here; add or remove them in pairs.
    EventUtil::Unsubscribe(Events::OnActivityClosed, this);
    EventUtil::Unsubscribe(Events::OnAvatarChanged, this);
}

void CommonAvatarName::Init() {
    const UserBaseDataController& profile = UserBaseDataController::Instance();
    Init(std::to_string(profile.AvatarIndex()), std::to_string(profile.FrameIndex()),
         profile.TokenLeaderboardFrameCount());
}

void CommonAvatarName::Init(const std::string& avatarId, const std::string& frameId, int tokenLeaderboardFrameCount) {
    // The last two values are never read, because the local player's name and pass are looked up.
    Init(true, avatarId, frameId, tokenLeaderboardFrameCount, false, "");
}

void CommonAvatarName::Init(bool isSelf, const std::string& avatarId, const std::string& frameId,
                            int tokenLeaderboardFrameCount, bool hasGoldPass, const std::string& nameStr,
                            bool /*isSelfEllipsis*/) {
    // Remembered for UpdateView, which must not put the local profile over another player.
    _isSelf = isSelf;
    if (_avatar) _avatar->SetSprite(AvatarSprite(avatarId));
    ShowFrame(frameId, tokenLeaderboardFrameCount);
    if (!isSelf) return ShowName(nameStr, hasGoldPass);
    ShowName(UserBaseDataController::Instance().UserName(), ActivityController::Instance().HasGoldPass());
}

void CommonAvatarName::UpdateView() {
    // False until an Init for the local player has run, so an earlier event changes nothing. The
    // redraw takes its pictures from the profile, even if others were passed before.
    if (_isSelf) Init();
}

// Falls back to the component's own node when there is no avatar image.
Vec2 CommonAvatarName::AvatarPos() const { return (_avatar ? _avatar->GetNode() : GetNode()).WorldPosition(); }

void CommonAvatarName::ShowFrame(const std::string& frameId, int count) {
    if (_frame) _frame->SetSprite(FrameSprite(frameId));
    if (!_frameCountTmp) return;
    // The count shows only on the leaderboard frame and only from two up: a count of 1 hides the
    // label, 3 shows "3".
    _frameCountTmp->GetNode().SetActive(ParseInt(frameId) == UserBaseDataController::TokenLeaderboardFrameId &&
                                        count > 1);
    _frameCountTmp->SetText(std::to_string(count));
}

void CommonAvatarName::ShowName(const std::string& name, bool gold) {
    // One of the two labels is visible at a time, but both get the text.
    SceneObjectExtension::SetActiveSafe(_nameTmp, !gold);
    SceneObjectExtension::SetActiveSafe(_goldTmp, gold);
    for (const Ref<Text>& label : {_nameTmp, _goldTmp}) {
        if (label) SceneObjectExtension::SetLocalText(label, name);
    }
}

}  // namespace nuvora
