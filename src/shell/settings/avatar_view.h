/// The profile popup: name, avatar and frame. Every choice is saved at once.
#pragma once

#include <string>

#include "foundation/ui/pop_up_base_view.h"

namespace nuvora {

class Button;
class CommonAvatarName;
class TextInput;
class Toggle;
class ToggleGroup;

class AvatarView final : public PopUpBaseView {
public:
    static void Show();

private:
    // The page name sent with each click report.
    static constexpr const char* viewName = "avatar";

    void AddButtonListener() override;
    void InitView() override;
    void InitAvatars();
    void InitFrames();
    void SwitchTab(bool isAvatarTab);
    void OnAvatarChanged(int index);
    void OnFrameChanged(int index);
    void ShowNewLook();
    void OnNameInputValueChanged(const std::string& text);
    void OnNameInputEndEdit(const std::string& text);
    void OnCloseBtnClicked();

    Ref<Button> _closeBtn;
    // The preview in the popup, redrawn after each choice.
    Ref<CommonAvatarName> _avatarName;
    Ref<TextInput> _nameInput;
    Ref<Button> _nameConfirmBtn;
    Ref<Toggle> _avatarTab;
    Ref<Toggle> _frameTab;
    // SwitchTab keeps exactly one of the two pages active.
    Ref<Node> _avatarPage;
    Ref<Node> _framePage;
    // Parent of the avatar items that InitAvatars creates; the frame items go under their own.
    Ref<Node> _avatarContent;
    Ref<Node> _frameContent;
    // Avatars and frames have separate groups, so that choosing one does not switch off the other.
    Ref<ToggleGroup> _avatarToggleGroup;
    Ref<ToggleGroup> _frameToggleGroup;

    // The fields listed here are all references to nodes and components; the popup keeps no copy
    // of the profile.
    NV_COMPONENT(AvatarView, PopUpBaseView, _closeBtn, _avatarName, _nameInput, _nameConfirmBtn, _avatarTab, _frameTab,
                 _avatarPage, _framePage, _avatarContent, _frameContent, _avatarToggleGroup, _frameToggleGroup)
};

}  // namespace nuvora
