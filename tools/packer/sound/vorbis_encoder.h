/// Compresses a clip into an Ogg Vorbis file.
#pragma once

#include <string>

#include "packer/sound/samples.h"

namespace nuvora {

std::string EncodeVorbis(const Channels& channels);

}  // namespace nuvora
