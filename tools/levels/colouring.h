/// Gives a level's screws their types, and the level its colour weights and its list of boxes.
#pragma once

namespace nuvora {

struct LevelModel;
class RandomGenerator;

namespace levels {

struct LevelPlan;

/// Most levels get weights, by which the game colours them afresh for every attempt. The first few keep the colours
/// dealt here, and so do those with shaped screws, which a fresh colouring would wipe out.
void ColourScrews(LevelModel& level, const LevelPlan& plan, RandomGenerator& random);

}  // namespace levels
}  // namespace nuvora
