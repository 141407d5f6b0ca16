#include "levels/level_maker.h"

#include "levels/campaign.h"
#include "levels/colouring.h"
#include "levels/obstacles.h"
#include "levels/ornament.h"
#include "levels/picture_book.h"
#include "levels/seating.h"

namespace nuvora::levels {
namespace {

using enum Symmetry;

constexpr int64_t kSeed = 7001;
constexpr Symmetry kOrnaments[] = {Sixfold, Quartered, Fivefold, Square, Tiled, Eightfold, Crest, Fourfold, Threefold};
constexpr Symmetry kBehindEmblems[] = {Eightfold, Sixfold, Fourfold};
/// Up to here, a picture is the whole board.
constexpr int kLastPlainPicture = 8;
/// The later ones need more screws than would fit behind them.
constexpr int kLastLinedPicture = 30;
constexpr size_t kMostLayers = 12;
constexpr float kEnoughScrews = 0.88f;

/// Adds layers until the board has room for the plan's screws.
LevelModel Deepened(Draft draft, Ornament& ornament, const LevelPlan& plan) {
    while (std::ssize(draft.layers) < plan.layers) ornament.AddLayer(draft);
    for (;; ornament.AddLayer(draft)) {
        LevelModel level = SeatScrews(draft, plan.screws, false);
        const bool enough =
            static_cast<float>(level.GetScrewsCount()) >= kEnoughScrews * static_cast<float>(plan.screws);
        if (enough || draft.layers.size() >= kMostLayers) return level;
    }
}

LevelModel ComposedBoard(const Draft& picture, const LevelPlan& plan, const PlankLibrary& library,
                         RandomGenerator& random) {
    // The tutorial asks for three free screws of whichever colour the first box has.
    if (plan.number <= kLastPlainPicture) return SeatScrews(picture, plan.screws, plan.number == 1);
    Ornament backing(library, plan.number <= kLastLinedPicture ? Lining : Square, plan.number, random);
    return Deepened(picture, backing, plan);
}

/// These take turns: an emblem, then an ornament.
LevelModel GeneratedBoard(const PictureBook& book, const LevelPlan& plan, const PlankLibrary& library,
                          RandomGenerator& random) {
    const auto composed = std::distance(book.pictures.begin(), book.pictures.lower_bound(plan.number));
    const auto [turn, isOrnament] = std::div(plan.number - 1 - static_cast<int>(composed), 2);
    const Symmetry symmetry =
        isOrnament ? kOrnaments[turn % std::size(kOrnaments)] : kBehindEmblems[turn % std::size(kBehindEmblems)];
    Ornament ornament(library, symmetry, plan.number, random);
    Draft draft;
    if (!isOrnament) ornament.Crown(draft, book.emblems[turn % book.emblems.size()]);
    return Deepened(draft, ornament, plan);
}

}  // namespace

LevelModel MakeLevel(int number, const PictureBook& book, const PlankLibrary& library) {
    const LevelPlan plan = LevelPlan::Of(number);
    RandomGenerator random(kSeed * number);
    LevelModel level = book.pictures.contains(number) ? ComposedBoard(book.pictures.at(number), plan, library, random)
                                                      : GeneratedBoard(book, plan, library, random);
    level.level_name = plan.Name();
    level.is_hard = plan.mood == Mood::Hard;
    ColourScrews(level, plan, random);
    AddObstacles(level, plan, random);
    return level;
}

}  // namespace nuvora::levels
