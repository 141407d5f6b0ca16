/*
 * Checks at which level boosters and attributes unlock. Read gives the shared manager one config
 * row per name, GoToLevel sets the player's level, and the queries combine the two.
 */
#include "shell/guides/unlock_manager.h"

#include "board/data/level_config.h"
#include "board/data/player_data_controller.h"
#include "support/engine_test.h"

namespace nuvora {
namespace {

class UnlockManagerTest : public EngineTest {
protected:
    /// One level for each name, from level 1.
    void Read(const std::vector<std::string>& unlockTypes) {
        std::vector<LevelConfigModel> rows(unlockTypes.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            // Level ids start at 1 while the index of the current level starts at 0, hence the + 1
            // here and the - 1 in GoToLevel.
            rows[i].Id = static_cast<int>(i) + 1;
            rows[i].UnlockType = unlockTypes[i];
        }
        _unlocks.ReadUnlockLevels(rows);
    }

    static void GoToLevel(int level) { PlayerDataController::Instance().SetCurLevelIndex(level - 1); }

    UnlockManager& _unlocks = UnlockManager::Instance();
};

TEST_F(UnlockManagerTest, ABoosterUnlocksAtTheFirstLevelThatNamesIt) {
    Read({"", "Nonsense", "UnlockHammer", "UnlockHammer"});
    GoToLevel(2);
    EXPECT_FALSE(_unlocks.IsToolUnlocked(EnumRewardItem::Hammer));
    // No row names the magnet, so nothing holds it back.
    EXPECT_TRUE(_unlocks.IsToolUnlocked(EnumRewardItem::Magnet));
    GoToLevel(3);
    EXPECT_TRUE(_unlocks.IsToolUnlocked(EnumRewardItem::Hammer));
    EXPECT_EQ(_unlocks.GetGuideIdByUnlockLevel(3), GuideId::UnlockHammer);
    // Level 4 repeats the hammer, whose guide belongs to level 3 alone.
    EXPECT_EQ(_unlocks.GetGuideIdByUnlockLevel(4), GuideId::None);
}

TEST_F(UnlockManagerTest, ReadsElevenFeaturesAndBracketsTheLevelByAttributes) {
    Read({"UnlockHole", "AttributeLine", "UnlockHammer", "UnlockBox", "AttributeIce", "AttributeBomb",
          "AttributeShutter", "AttributeChain", "AttributeKey", "AttributeShape", "ActivityDailySpin",
          "AttributeTimer"});
    EXPECT_EQ(_unlocks.GetAttributeUnlockLevel(GuideId::AttributeShape), 10);
    // AttributeTimer is the twelfth feature, past the eleven that are read, so it reports 0.
    EXPECT_EQ(_unlocks.GetAttributeUnlockLevel(GuideId::AttributeTimer), 0);

    // Just the attribute levels, 2 and 5 to 10, form the bracket, so level 4 gets 2 and 5 although
    // a booster unlocks at 3. A level equal to an attribute's still has it as the next one. The
    // ends are 1 and INT_MAX.
    for (const auto& [level, previous, next] : {std::array{1, 1, 2}, {4, 2, 5}, {5, 2, 5}, {11, 10, INT_MAX}}) {
        GoToLevel(level);
        EXPECT_EQ(_unlocks.GetUnlockLevelRange().prevUnlockLevel, previous) << level;
        EXPECT_EQ(_unlocks.GetUnlockLevelRange().nextUnlockLevel, next) << level;
    }
}

}  // namespace
}  // namespace nuvora
