/*
 * Lets the tracker read any activity through one interface: an implementation must supply a name,
 * an id and a season, while the token, rank, score, tier and progress readings fall back to 0 or
 * empty text unless it overrides them.
 */
#pragma once

#include <string>

namespace nuvora {

/// An activity or daily feature as the analytics see it.
class IActivityTrackingContext {
public:
    virtual ~IActivityTrackingContext() = default;

    virtual std::string ActivityName() const = 0;
    virtual std::string ActivityId() const = 0;
    virtual int ActivitySeason() const = 0;

    virtual int CurrentToken() const { return 0; }
    virtual int BeforeRank() const { return 0; }
    virtual int CurrentRank() const { return 0; }
    virtual std::string CurrentTier() const { return {}; }
    virtual int FinalScore() const { return 0; }
    virtual int FinalRank() const { return 0; }
    virtual std::string RankingTierFrom() const { return {}; }
    virtual std::string RankingTierTo() const { return {}; }
    virtual int CurrentProgress() const { return 0; }
};

}  // namespace nuvora
