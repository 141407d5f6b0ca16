/// The long form of the whole-game monkey: one random player after another, each over several launches.
#pragma once

#include <cstdint>
#include <string>

namespace nuvora {

/// The script of one player. It follows from the seed alone, so the seed is all that a failure needs to be seen again.
std::string MonkeyScript(int64_t seed);

/// Plays the seeds from this one on, until they have roamed for so many frames. False if any of them failed.
bool RunMonkey(int64_t firstSeed, int64_t frames);

}  // namespace nuvora
