/*
 * Renders one colour's price as a line of text, summing P from N and M on each call.
 */
#include "boxgen/p_value_info.h"

#include <fmt/format.h>

namespace nuvora {

std::string PValueInfo::ToString() const {
    const auto word = [](bool flag) { return flag ? "True" : "False"; };
    // Arguments fill the placeholders by position, so both orders must match.
    return fmt::format(
        "screw type {}: M -> {}, N -> {}, P -> {}, ScrewsOnBoard -> {}, Can Full Fill -> {}, Valid -> {}, "
        "(Direct Taken - Matched) -> {}",
        ScrewType, MValue, NValue, PValue(), CandidateScrewCount, word(CanFillStage), word(ValidCandidate),
        DirectTakenScrewsMinusMatchStagesScrews);
}

}  // namespace nuvora
