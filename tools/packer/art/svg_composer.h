#pragma once

#include <string>

#include "packer/art/art_library.h"

namespace nuvora::art {

/// Turns a sprite of a sheet into a plain SVG document that refers to nothing outside itself, so that the text
/// decides the picture and can serve as its cache key. Throws ContentError.
std::string ComposeSvg(const ArtLibrary& library, const SpriteSource& sprite);

}  // namespace nuvora::art
