/// The note notation of sound recipes. Each word takes one step: "C5" or "F#4" is a note, "C4+E4+G4" a chord, "-"
/// holds the previous word for one more step and "." rests. A "|" takes no time and only helps the eye.
#pragma once

#include <string>
#include <vector>

namespace nuvora {

struct ScoreStep {
    std::vector<int> pitches;  ///< Semitones, with A4 = 69. None for a rest or a hold.
    int length = 1;            ///< Steps for which the pitches are held.
};

/// Throws std::invalid_argument on a word that is not part of the notation.
std::vector<ScoreStep> ParseScore(const std::string& notes);

}  // namespace nuvora
