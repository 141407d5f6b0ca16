/*
 * Renders the phase's state as a line of text, where a null box pointer reads as None.
 */
#include "boxgen/puzzle_phase_info.h"

#include <fmt/format.h>

namespace nuvora {

std::string PuzzlePhaseInfo::ToString() const {
    // Indexed by the value of TargetPressure, so the names must keep the enum's order.
    static constexpr const char* kPressureNames[] = {"High", "Medium", "Low"};
    const char* box = !HighPressureStage ? "None" : HighPressureStage->AllFilled() ? "Completed" : "Be There";
    return fmt::format("pressure -> {}, High Pressure Box -> {}, Low Pressure Box Count -> {}",
                       kPressureNames[static_cast<int>(Pressure)], box, LowPressureStagesCount);
}

}  // namespace nuvora
