/*
 * Fetches the sprite for the current language and puts it on the image, on enabling, on the first
 * frame and after a language change.
 */
#include "foundation/localisation/localization_image.h"

#include "engine/render/image.h"
#include "engine/scene/register.h"
#include "foundation/core/event_util.h"
#include "foundation/localisation/localization_controller.h"
#include "platform/log.h"

namespace nuvora {

NV_REGISTER(LocalizationImage)

void LocalizationImage::OnWake() {
    BindImage();
    EventUtil::Subscribe(Events::OnLanguageChanged, this, &LocalizationImage::Translation);
}

void LocalizationImage::BindImage() { _image = GetNode().Get<Image>(); }

void LocalizationImage::Translation() {
    const Asset<Sprite> sprite = LocalizationController::Instance().GetLocalImg(_spriteName);
    if (!sprite) return;
    if (!_image) return Log::Error("image is null: {}", _spriteName);
    _image->SetSprite(sprite);
    // Comes after the sprite is set, since the pictures of two languages may differ in size.
    if (_setNativeSize) _image->SetNativeSize();
}

}  // namespace nuvora
