/*
 * Shows a popup with the picture of a newly unlocked attribute, plays a sound as it starts, and
 * closes on its button. Show picks the picture by attribute name once the view is open.
 */
#include "shell/guides/attribute_unlock_view.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "engine/ui/button.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/resources/resource_load_helper.h"
#include "foundation/ui/ui_manager.h"
#include "shell/guides/unlock_manager.h"

namespace nuvora {

NV_REGISTER(AttributeUnlockView)

void AttributeUnlockView::Show(GuideId guideId) {
    const auto view = UIManager::Instance().OpenCoveringUI<AttributeUnlockView>("UI/Guide/AttributeUnlockView");
    // Without a view there is nothing to fill, so the announcement is skipped.
    if (!view) return;
    const std::string picture = "Unlock_" + UnlockManager::GetAttributeName(guideId);
    view->attributeImage->SetSprite(ResourceLoadHelper::LoadAtlasSprite("Windows", picture));
}

void AttributeUnlockView::StartView() {
    PopUpBaseView::StartView();
    ScrewAudioPlayer::PlayUnlockItemSound();
}

void AttributeUnlockView::AddButtonListener() {
    // The click is reported before Close, while the view is still open.
    GetNode().GetInChildren<Button>()->Clicked.Add(this, [this] {
        ClickPage("continue", "success", "attribute_unlock");
        Close();
    });
}

}  // namespace nuvora
