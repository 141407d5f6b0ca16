/*
 * Feeds hand-priced candidates to the phase rules and compares the label and the surviving colours
 * with a table of cases. Check runs a table and Describe turns each decision into text. The V2
 * rules need little more than the list, and a marked box for medium pressure, whereas the V3 rules
 * and the V2 score also look at the game so far, which MidGame plays up to a known point.
 */
#include <gmock/gmock.h>

#include "boxgen/plain_board.h"
#include "boxgen/screw_dependency_graph.h"
#include "boxgen/stage_creation_strategy_by_game_board_v2.h"
#include "boxgen/stage_creation_strategy_by_game_board_v3.h"

namespace nuvora {
namespace {

using V2 = StageCreationStrategyByGameBoardV2;
using V3 = StageCreationStrategyByGameBoardV3;

/// A valid candidate, priced with two screws in the holder.
PValueInfo Fills(int type, int p, int spare = 0) { return {type, 2, spare, 3, p - 2, true, true}; }
// Cannot fill a box but is still a valid candidate. As in Fills, p is split into the two in the
// holder and the rest, so a p of 5 is stored as 2 and 3 and PValue() gives 5 again.
PValueInfo Short(int type, int p) { return {type, 2, 0, 1, p - 2, false, true}; }
PValueInfo Invalid(PValueInfo info) {
    info.ValidCandidate = false;
    return info;
}

/// "label:types", or "none".
std::string Describe(const std::optional<Decision>& decision) {
    if (!decision) return "none";
    std::string text = decision->label + ":";
    // Types are joined without a separator, so "PH1:24" means colours 2 and 4. Keep the types in
    // the cases to one digit. The order of the survivors counts too.
    for (const PValueInfo& info : decision->survivors) text += std::to_string(info.ScrewType);
    return text;
}

using Cases = std::vector<std::pair<Candidates, std::string>>;

void Check(const std::function<std::optional<Decision>(const Candidates&)>& rule, const Cases& cases) {
    for (const auto& [candidates, expected] : cases) EXPECT_EQ(Describe(rule(candidates)), expected);
}

StageState BoxOf(int type, int filled) {
    StageState box;
    box.InitWithLevelData(StageModel::CreateEmptyStage(type, 3), 0);
    for (int hole = 0; hole < filled; ++hole) box.CollectScrewToHole(hole, ScrewOfType(type));
    return box;
}

/// Colour 8 was completed last and has left, colour 7 has a box, and the holder has two screws of colour 6.
template <class Generator>
struct MidGame : PlainLevel<Generator> {
    // The base is built from Board() before this object exists, so that function has to be static.
    // Ids 0 to 2 are the 8s, which are added first; once their box is full, AdvanceBoxes lets it
    // leave and brings in the one for 7.
    MidGame() : PlainLevel<Generator>(Board(), {6, 6}, 1) {
        for (int id : {0, 1, 2}) this->Collect({id, 8, true});
        this->AdvanceBoxes();
    }

    static PlainBoard Board() {
        PlainBoard board;
        board.AddJam(10, {8, 8, 8});
        board.AddJam(11, {7, 7, 7}, {10});
        return board;
    }
};

TEST(PhaseRules, HighPressure) {
    // Dear colours win here, but a fillable one at 4 is not dear enough: it loses to a short one
    // at 5 and even to one at 3. Only when nothing is short does PH4 take it.
    Check(V2::FindPuzzlePhaseHighPressurePs, {
                                                 {{Fills(1, 5), Fills(2, 7), Short(3, 9), Fills(4, 7)}, "PH1:24"},
                                                 {{Fills(1, 4), Short(2, 5), Invalid(Fills(3, 9))}, "PH2:2"},
                                                 {{Fills(1, 4), Short(2, 2), Short(3, 3)}, "PH3:3"},
                                                 {{Fills(1, 2), Fills(2, 4)}, "PH4:2"},
                                             });
}

TEST(PhaseRulesV2, EasyStuckAndLow) {
    const V2 rules;
    // At equal prices E1 drops the colour with one spare screw and keeps those with four and five,
    // while E2 keeps both none and six. A short colour loses to a fillable one even when it is
    // cheaper.
    Check([&](auto& list) { return rules.FindMatchPValue_EasyPhase(list); },
          {
              {{Fills(1, 1), Fills(2, 1), Fills(3, 0)}, "E1:3"},
              {{Fills(1, 2, 1), Fills(2, 2, 4), Fills(3, 2, 5)}, "E1:23"},
              {{Fills(1, 3, 0), Fills(2, 3, 6), Short(3, 2), Invalid(Fills(4, 0))}, "E2:12"},
              {{Short(1, 4), Short(2, 3)}, "E3:2"},
          });
    // S1 and S2 take the cheapest, but S3, left with nothing but cheap fillable colours, takes the
    // dearest: 4 rather than 2.
    Check([&](auto& list) { return rules.FindMatchPValue_StuckPhase(list); },
          {
              {{Fills(1, 7), Fills(2, 5), Short(3, 2)}, "S1:2"},
              {{Fills(1, 4), Short(2, 6), Short(3, 3)}, "S2:3"},
              {{Fills(1, 2), Fills(2, 4)}, "S3:2"},
          });
    // PL1 does not simply take the cheapest: a price of 2 is preferred to 0.
    Check([&](auto& list) { return rules.FindPuzzlePhaseLowPressurePs(list); },
          {
              {{Fills(1, 0), Fills(2, 2), Fills(3, 3)}, "PL1:2"},
              {{Fills(1, 5), Fills(2, 3), Short(3, 2)}, "PL2:2"},
              {{Short(1, 5), Short(2, 3)}, "PL3:2"},
          });
}

TEST(PhaseRulesV2, MediumGoesOnWhileTheMarkedBoxNeedsHelp) {
    const V2 rules;
    // The marked box is of colour 1. While that colour costs 3, others are offered; at 2 it is
    // itself chosen if short, and otherwise the phase ends, as it does when the colour is not in
    // the list.
    Check([&](auto& list) { return rules.FindPuzzlePhaseMediumPressurePs(list, BoxOf(1, 2)); },
          {
              {{Invalid(Fills(1, 3)), Fills(2, 2), Fills(3, 4), Fills(4, 5)}, "PM3:3"},
              {{Short(1, 2), Fills(2, 5)}, "PM4:1"},
              {{Fills(1, 2), Fills(2, 4)}, "none"},
              {{Fills(2, 4)}, "none"},
          });
    // A full box ends the phase even at a price of 6, unless its colour is short.
    Check([&](auto& list) { return rules.FindPuzzlePhaseMediumPressurePs(list, BoxOf(1, 3)); },
          {{{Fills(1, 6), Fills(2, 4)}, "none"}, {{Short(1, 6), Fills(2, 4)}, "PM3:2"}});
}

TEST(PhaseRulesV2, ScorePrefersFreshColoursWithAFreeScrew) {
    MidGame<V2> level;
    level.board->Add(8);
    level.board->Add(3);
    const ScrewDependencyGraph graph(*level.board);
    const auto pick = [&](const Candidates& list) {
        return level.generator->FindTargetScrewTypeWithCommonFilter(list, graph).ScrewType;
    };
    // Prices and spare screws are equal throughout, so only the state of the game decides. The
    // colour completed last loses even to one that has a box, that one loses to a fresh colour,
    // and a free screw on the board puts 3 ahead of 2.
    EXPECT_EQ(pick({Fills(8, 2), Fills(7, 2)}), 7);
    EXPECT_EQ(pick({Fills(7, 2), Fills(2, 2), Fills(1, 2)}), 2);
    EXPECT_EQ(pick({Fills(2, 2), Fills(3, 2)}), 3);
}

TEST(PhaseRulesV3, Easy) {
    const MidGame<V3> level;
    // Colours 6, 7 and 8 stand for the holder, an open box and the last completed box. Being in
    // the holder outweighs a lower price in easy4, where 6 at 4 beats 1 at 3, but not in easy7,
    // where both are short.
    Check([&](auto& list) { return level.generator->FindMatchPValue_EasyPhase(list); },
          {
              {{Fills(7, 4), Fills(1, 5), Short(2, 2), Invalid(Fills(3, 2))}, "easy-pre1:7"},
              {{Fills(7, 1), Fills(1, 3), Fills(2, 6)}, "easy1:1"},
              {{Fills(7, 1), Fills(8, 1), Fills(1, 3)}, "easy2:1"},
              {{Fills(1, 2, 2), Fills(2, 2, 3), Fills(6, 3)}, "easy3:2"},
              {{Fills(1, 3), Fills(6, 4)}, "easy4:6"},
              {{Fills(1, 3), Fills(2, 4)}, "easy4:12"},
              {{Short(1, 4), Fills(2, 5)}, "easy-pre5:1"},
              {{Short(8, 2), Short(1, 4)}, "easy6:1"},
              {{Short(6, 4), Short(1, 3)}, "easy7:1"},
              {{Fills(1, 5), Fills(6, 7), Short(2, 5)}, "easy10:6"},
              {{Fills(1, 6), Fills(2, 5)}, "easy11:2"},
              {{Short(7, 5), Short(1, 6)}, "easy12:1"},
              {{Short(1, 6), Short(2, 5)}, "easy15:2"},
          });
}

TEST(PhaseRulesV3, Stuck) {
    const MidGame<V3> level;
    // The result ":12" is a decision with an empty label that keeps both colours, unlike "none",
    // which is no decision at all.
    Check([&](auto& list) { return level.generator->FindMatchPValue_StuckPhase(list); },
          {
              {{Fills(1, 6), Short(2, 4)}, "stuck-pre4:2"},
              {{Short(8, 4), Short(2, 4)}, "stuck5:2"},
              {{Short(1, 3), Short(2, 4)}, ":12"},
              {{Fills(1, 7), Fills(2, 5), Fills(3, 2)}, "stuck3:2"},
              {{Fills(7, 2), Fills(1, 4), Short(2, 5)}, "stuck6:1"},
              {{Short(7, 5), Short(1, 6), Invalid(Short(2, 5))}, "stuck8:71"},
          });
}

TEST(PhaseRulesV3, Medium) {
    const MidGame<V3> level;
    const auto with = [&](int filled) {
        // The count is captured by value because the returned rule outlives this call; a reference
        // to it would dangle.
        return [&, filled](auto& list) {
            return level.generator->FindPuzzlePhaseMediumPressurePs(list, BoxOf(7, filled));
        };
    };
    // Colour 7 is that of the marked box. At 3 it keeps the phase going without being a candidate
    // itself; at 2 a fillable 7 ends it, and a full box ends it even at 3.
    const PValueInfo hard = Invalid(Fills(7, 3));
    Check(with(0), {
                       {{hard, Fills(1, 2), Fills(2, 4), Fills(3, 5)}, "PM3:2"},
                       {{hard, Short(1, 2), Short(6, 4)}, "PM6:6"},
                       {{hard, Fills(1, 6), Fills(2, 5)}, "PM9:2"},
                       {{hard, Short(8, 6), Short(2, 5)}, "PM11:2"},
                       {{Invalid(Short(7, 2)), Fills(1, 2)}, "PM-pre1:1"},
                       {{Fills(7, 2), Fills(1, 2)}, "none"},
                   });
    Check(with(2), {{{Short(7, 2), Fills(1, 2)}, "none"}});
    Check(with(3), {{{hard, Fills(1, 2)}, "none"}});
}

}  // namespace
}  // namespace nuvora
