/// Renders single notes of an instrument.
#pragma once

#include <random>

#include "packer/sound/recipe.h"
#include "packer/sound/samples.h"

namespace nuvora {

struct Note {
    double pitch = 69;  ///< Semitones, with A4 = 69.
    double length = 0;  ///< Seconds for which it is held.
    double slide = 0;   ///< Semitones travelled while it is held.
};

/// The note starts and ends at silence, so that notes can be mixed anywhere without a click.
Samples RenderNote(const Instrument& instrument, const Note& note, std::minstd_rand& random);

/// A draw from -1 to 1 that is the same with every standard library.
double Wobble(std::minstd_rand& random);

}  // namespace nuvora
