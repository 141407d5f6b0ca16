/// The course of the game: how large and how hard each level is, and what it brings in. All tuning is in campaign.cpp.
#pragma once

#include <string>
#include <vector>

#include "board/data/level_config.h"
#include "shell/guides/guide_id.h"

namespace nuvora::levels {

inline constexpr int kLevelCount = 200;

/// A gentle level teaches something, or is the breather after a hard one.
enum class Mood { Gentle, Normal, Hard };

struct LevelPlan {
    int number = 0;
    Mood mood = Mood::Normal;
    int screws = 0;
    int layers = 0;
    int colours = 0;
    GuideId unlock = GuideId::None;
    /// Named by their guides, `AttributeLine` to `AttributeTimer`.
    std::vector<GuideId> obstacles;

    static LevelPlan Of(int number);

    std::string Name() const;
    bool Has(GuideId obstacle) const;
    LevelConfigModel Row() const;
};

}  // namespace nuvora::levels
