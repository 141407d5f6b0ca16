/// The pinata's pictures come in threes, one for each egg.
#pragma once

#include <string_view>

#include "base/ref.h"

namespace nuvora {

class Image;

inline constexpr int kPinataEggCount = 3;

/// Shows "UI/Pinata/<stem><number>". A number that has no picture changes nothing.
void SetPinataSprite(const Ref<Image>& image, std::string_view stem, int number);

}  // namespace nuvora
