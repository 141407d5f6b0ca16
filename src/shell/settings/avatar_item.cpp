/*
 * Sets up one choice and reports it through a callback. After Init, the toggle's change event
 * drives both the marks and the callback. FrameItem replaces only ShowChoice, which Init calls, to
 * add the lock.
 */
#include "shell/settings/avatar_item.h"

#include <fmt/core.h>

#include "board/data/user_base_data_controller.h"
#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "shell/settings/common_avatar_name.h"

namespace nuvora {

NV_REGISTER(AvatarItem)
NV_REGISTER(FrameItem)

void AvatarItem::Init(int index, bool isSelect, const Ref<ToggleGroup>& toggleGroup,
                      std::function<void(int)> selectAction) {
    _index = index;
    _selectAction = std::move(selectAction);
    GetNode().SetName(fmt::format("{}{}", GetNode().Name(), index));
    // Set before the listener is added, so the starting state is not reported as a choice; Init
    // draws the marks itself.
    _toggle->SetIsOn(isSelect);
    _toggle->SetGroup(toggleGroup);
    _toggle->ValueChanged.Add(this, &AvatarItem::OnToggleValueChanged);
    ShowChoice(index);
    ShowSelected(isSelect);
}

void AvatarItem::ShowChoice(int index) { _icon->SetSprite(CommonAvatarName::AvatarSprite(std::to_string(index))); }

void AvatarItem::OnToggleValueChanged(bool isOn) {
    ShowSelected(isOn);
    // The item switched off only loses its marks.
    if (isOn && _selectAction) _selectAction(_index);
}

void AvatarItem::ShowSelected(bool selected) {
    _select1->SetActive(selected);
    _select2->SetActive(selected);
}

void FrameItem::ShowChoice(int index) {
    // Only the leaderboard frame can be locked, and only while the profile does not have it.
    const bool locked = index == UserBaseDataController::TokenLeaderboardFrameId &&
                        !UserBaseDataController::Instance().HasTokenLeaderboardFrame();
    _icon->SetSprite(CommonAvatarName::FrameSprite(std::to_string(index)));
    _locked->SetActive(locked);
    _toggle->SetInteractable(!locked);
}

}  // namespace nuvora
