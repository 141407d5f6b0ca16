/// Hangs ropes, ice, bombs, shutters, chains, locks and keys on a level's screws, and sets its time limit.
///
/// A screw takes part in one obstacle at most, and waits only for screws of its own layer or a higher one. So the board
/// can always be cleared from the top down, however its planks swing and fall.
#pragma once

namespace nuvora {

struct LevelModel;
class RandomGenerator;

namespace levels {

struct LevelPlan;

void AddObstacles(LevelModel& level, const LevelPlan& plan, RandomGenerator& random);

}  // namespace levels
}  // namespace nuvora
