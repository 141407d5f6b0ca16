/// What a new box of one colour would cost the player, counted in holder slots.
#pragma once

#include <string>

namespace nuvora {

struct PValueInfo {
    int ScrewType = 0;
    /// Slots occupied now, by any colour.
    int MValue = 0;
    /// Screws of this colour, off the board or free to take, that even one more box would have no hole for.
    int DirectTakenScrewsMinusMatchStagesScrews = 0;
    /// Screws of this colour in the dependency graph.
    int CandidateScrewCount = 0;
    /// Screws that must at best go to the holder to dig out a boxful; negative when the box would relieve the holder.
    int NValue = 0;
    /// The graph knows enough screws for the colour's free holes and a new box.
    bool CanFillStage = false;
    /// Enough of the colour is left in the level for another box.
    bool ValidCandidate = false;

    int PValue() const { return NValue + MValue; }
    std::string ToString() const;
};

}  // namespace nuvora
