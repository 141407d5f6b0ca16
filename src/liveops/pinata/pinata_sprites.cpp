/*
 * Loads a numbered picture for dots and eggs alike; numbers outside 1 to 3 are ignored, so task 4
 * keeps the egg already shown.
 */
#include "liveops/pinata/pinata_sprites.h"

#include <fmt/core.h>

#include "engine/render/image.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {

void SetPinataSprite(const Ref<Image>& image, std::string_view stem, int number) {
    if (number < 1 || number > kPinataEggCount) return;
    image->SetSprite(ResourceLoadHelper::LoadSprite(fmt::format("UI/Pinata/{}{}", stem, number)));
}

}  // namespace nuvora
