/// Gives the screws of a level with colour weights a fresh colouring for each attempt.
///
/// Every colour occurs a multiple of three times. The top layers use few colours, and more are let in group by group as
/// the player digs; no colour stays away for long; and the bottom of a deep level does not pile up one colour. The work
/// is done on abstract types 0 to 8, which a shuffled map then turns into real colours.
#pragma once

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "board/model/level_model.h"

namespace nuvora {

class BoardScrewTypeAssigner final {
public:
    using Weights = std::array<float, kScrewColorCount>;
    /// A number of screws for each type.
    using Pool = std::array<int, kScrewColorCount>;
    using Types = std::vector<int>;
    /// Three screws of the first type became the second.
    using Replacement = std::pair<int, int>;

    void AssignLevelBoardScrewsType(LevelModel& levelData);
    /// The colour that each type got in the last assignment.
    const Types& ScrewTypeMap() const { return _screwTypeMap; }

    static Weights GetScrewColorWeight(const LevelModel& levelData);
    static Pool GetWeightedScrewsPool(const Weights& boxTypeWeight, int boxTotalCount);
    /// Layers are numbered from 1 at the top.
    static Types GenerateScrewPoolForLayer(int layerNumber, int layerScrewCount, const Pool& totalScrewsPool,
                                           int totalLayerCount, Types mustAppearTypes);
    /// Draws up to `screwsNeeded` screws of the given types out of the pool, the high-priority types first.
    static Types IntroduceNewScrewType(const Types& newScrewType, int screwsNeeded, Pool& leftScrewsPool,
                                       int maxCountForEachType, Types& highPriorityScrewType);
    /// Swaps three screws of each over-represented type for a type that the layer lacks.
    static std::vector<Replacement> BalanceScrewSequence(Types& screwSequence, const Types& allowedScrewTypes);
    static Types Shuffle(Types list);

    // For tracing an assignment by hand.
    static void Log(const std::string& msg);
    std::string GetScrewTypeLog(const Types& screws) const;
    std::string GetScrewCountLog(const Pool& screwsCount) const;

private:
    void AssignLayer(LayerModel& layer, int layerNumber, int layerCount);
    Types OverdueTypes(int layerNumber) const;
    void Balance(Types& sequence);
    std::string TypeName(int type) const;

    Types _screwTypeMap;
    Weights _weights{};
    Pool _pool{};
    std::array<int, kScrewColorCount> _lastSeenLayer{};
};

}  // namespace nuvora
