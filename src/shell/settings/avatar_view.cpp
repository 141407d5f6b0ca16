/*
 * Fills the popup from the profile and writes each choice straight back to it. The avatar and
 * frame items report an index, which is saved before the preview is redrawn and an event tells
 * other views. The name goes through two checks: one for characters the font lacks while typing,
 * one for length when editing ends. The two tabs only switch which page is active.
 */
#include "shell/settings/avatar_view.h"

#include "base/strings.h"
#include "board/data/user_base_data_controller.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "foundation/core/event_util.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "shell/settings/avatar_item.h"
#include "shell/settings/common_avatar_name.h"

namespace nuvora {
namespace {

constexpr int kPlainFrame = 1;
/// In 16-bit units.
constexpr size_t kLongestName = 15;

UserBaseDataController& Profile() { return UserBaseDataController::Instance(); }

// Counts a character above 0xFFFF twice, as UTF-16 stores it in two units. Fourteen letters and
// one such emoji give 15 + 1 = 16, which is over the limit of 15.
size_t Utf16Length(const std::string& text) {
    const std::u32string characters = DecodeUtf8(text);
    return characters.size() + std::ranges::count_if(characters, [](char32_t code) { return code > 0xFFFF; });
}

}  // namespace

NV_REGISTER(AvatarView)

void AvatarView::Show() { UIManager::Instance().OpenUI("UI/Settings/AvatarView"); }

void AvatarView::AddButtonListener() {
    // This button only puts the cursor in the field; saving is left to the end of the edit.
    _nameConfirmBtn->Clicked.Add(this, [this] { _nameInput->Focus(); });
    _closeBtn->Clicked.Add(this, &AvatarView::OnCloseBtnClicked);
    for (const Ref<Toggle>& tab : {_avatarTab, _frameTab}) {
        tab->ValueChanged.Add(this, [this, tab](bool isOn) {
            if (isOn) SwitchTab(tab == _avatarTab);
        });
    }
}

void AvatarView::InitView() {
    _avatarName->Init();
    // Filled in before the listeners are added, so the saved name does not go through the typing
    // check.
    _nameInput->SetValue(Profile().UserName());
    _nameInput->EditEnded.Add(this, &AvatarView::OnNameInputEndEdit);
    _nameInput->ValueChanged.Add(this, &AvatarView::OnNameInputValueChanged);
    InitAvatars();
    InitFrames();
    SwitchTab(true);
}

void AvatarView::InitAvatars() {
    for (int index = 1; index <= UserBaseDataController::AvatarCount; ++index) {
        // An index without a picture in the atlas gets no item, so the numbering may have gaps.
        if (!CommonAvatarName::AvatarSprite(std::to_string(index))) continue;
        Instantiate<AvatarItem>(ResourceLoadHelper::LoadTemplate("UI/Settings/AvatarItem"), _avatarContent)
            ->Init(index, index == Profile().AvatarIndex(), _avatarToggleGroup,
                   WhileAlive(this, [this](int chosen) { OnAvatarChanged(chosen); }));
    }
}

void AvatarView::InitFrames() {
    for (const int index : {kPlainFrame, UserBaseDataController::TokenLeaderboardFrameId}) {
        // Only the plain frame is dropped for want of a picture; the leaderboard frame gets its
        // item regardless.
        if (index == kPlainFrame && !CommonAvatarName::FrameSprite(std::to_string(index))) continue;
        Instantiate<FrameItem>(ResourceLoadHelper::LoadTemplate("UI/Settings/FrameItem"), _frameContent)
            ->Init(index, index == Profile().FrameIndex(), _frameToggleGroup,
                   WhileAlive(this, [this](int chosen) { OnFrameChanged(chosen); }));
    }
}

void AvatarView::SwitchTab(bool isAvatarTab) {
    _avatarPage->SetActive(isAvatarTab);
    _framePage->SetActive(!isAvatarTab);
}

void AvatarView::OnAvatarChanged(int index) {
    ClickPage("change_avatar", std::to_string(index), viewName);
    Profile().SetAvatarIndex(index);
    ShowNewLook();
}

void AvatarView::OnFrameChanged(int index) {
    ClickPage("change_frame", std::to_string(index), viewName);
    Profile().SetFrameIndex(index);
    ShowNewLook();
}

// Call it after the profile has been changed, because Init reads the indexes back from there.
void AvatarView::ShowNewLook() {
    _avatarName->Init();
    EventUtil::Trigger(Events::OnAvatarChanged);
}

void AvatarView::OnNameInputValueChanged(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    // The empty test must come first, since an empty string has no last character to look at.
    if (characters.empty() || _nameInput->Label()->HasCharacter(characters.back())) return;
    // Removing from the decoded text takes away a whole character, never part of a UTF-8 sequence.
    characters.pop_back();
    _nameInput->SetValue(EncodeUtf8(characters));
    UIManager::Instance().ShowTipDialog("This character cannot be entered.");
}

void AvatarView::OnNameInputEndEdit(const std::string& text) {
    const bool fits = Utf16Length(text) <= kLongestName;
    ClickPage("change_name", fits ? "success" : "fail", viewName);
    if (fits) Profile().SetUserName(text);
    // Puts the saved name back in the field, which undoes an edit that was too long.
    _nameInput->SetValue(Profile().UserName());
}

void AvatarView::OnCloseBtnClicked() {
    ClickPage("close", "success", viewName);
    Close();
}

}  // namespace nuvora
