/*
 * Shows one of two nodes each time translation runs, the animated one for English and the still
 * one otherwise; the still node's Image is what `_image` is bound to.
 */
#include "shell/guides/localization_unlock_title.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "foundation/localisation/localization_controller.h"

namespace nuvora {

NV_REGISTER(LocalizationUnlockTitle)

void LocalizationUnlockTitle::BindImage() { _image = _localizedTitle->Get<Image>(); }

void LocalizationUnlockTitle::Translation() {
    const bool english = LocalizationController::Instance().CurrentAppLanguage() == SystemLanguage::English;
    _aniTitle->SetActive(english);
    _localizedTitle->SetActive(!english);
    LocalizationImage::Translation();
}

}  // namespace nuvora
