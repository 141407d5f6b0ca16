/// The instruments and sounds of all recipe files, read and checked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/outline.h"
#include "packer/sound/synthesiser.h"

namespace nuvora {

struct SoundBook {
    Instruments instruments;
    std::map<std::string, SoundRecipe> sounds;

    /// Throws `ContentError`.
    static SoundBook Read(const std::vector<Outline>& lines);
};

}  // namespace nuvora
