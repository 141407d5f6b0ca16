/// The league's pictures that are chosen while the game runs.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "foundation/resources/resource_load_helper.h"

namespace nuvora {

inline constexpr int kMedalCount = 3;

template <class... Args>
Asset<Sprite> LeaderboardSprite(fmt::format_string<const Args&...> name, const Args&... args) {
    return ResourceLoadHelper::LoadAtlasSprite("TokenLeaderboard", fmt::format(name, args...));
}

/// Rows and the result card have a look for each medal, and one more for everybody else.
inline int RankLook(int rank) { return rank >= 1 && rank <= kMedalCount ? rank : kMedalCount + 1; }

/// Bands beyond the last chest share it. `part` is "_Open", or "_1" for the open chest's front.
inline Asset<Sprite> ChestSprite(int band, std::string_view part = "") {
    constexpr int kChestCount = 4;
    return LeaderboardSprite("Gl_Chest{0}{1}", std::min(band, kChestCount), part);
}

}  // namespace nuvora
