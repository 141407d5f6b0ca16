/// The rules of the token leaderboard.
#pragma once

namespace nuvora {

// TODO: only what the in-level screen needs.
class TokenLeaderboardTipView final {
public:
    static inline bool isShowing = false;
};

}  // namespace nuvora
