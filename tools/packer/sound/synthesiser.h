/// Plays a sound's phrases on their instruments and masters the mix. The same recipe always gives the same samples.
#pragma once

#include <map>
#include <string>

#include "packer/sound/recipe.h"
#include "packer/sound/samples.h"

namespace nuvora {

using Instruments = std::map<std::string, Instrument>;

Channels Synthesise(const SoundRecipe& sound, const Instruments& instruments);

}  // namespace nuvora
