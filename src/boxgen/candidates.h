/// The vocabulary of the phase rules: ways to narrow a list of candidate colours. All of them keep the list's order,
/// which breaks ties.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "boxgen/p_value_info.h"

namespace nuvora {

using Candidates = std::vector<PValueInfo>;
using CandidateTest = std::function<bool(const PValueInfo&)>;

/// What a phase rule leaves: the surviving candidates and the name of the step that decided, if one did.
struct Decision {
    Candidates survivors;
    std::string label;
};

/// From this P on, serving a colour fills the whole starting holder.
inline constexpr int kExpensiveP = 5;

inline bool IsExpensive(const PValueInfo& info) { return info.PValue() >= kExpensiveP; }
inline bool IsCheap(const PValueInfo& info) { return !IsExpensive(info); }
inline bool CanFill(const PValueInfo& info) { return info.CanFillStage; }
inline bool CannotFill(const PValueInfo& info) { return !info.CanFillStage; }
inline bool AnyCandidate(const PValueInfo&) { return true; }
CandidateTest Both(CandidateTest first, CandidateTest second);

Candidates Where(const Candidates& candidates, const CandidateTest& test);
Candidates ValidOnly(const Candidates& candidates);
/// The candidates that share the greatest key.
Candidates WithGreatest(const Candidates& candidates, const std::function<int(const PValueInfo&)>& key);
Candidates HighestP(const Candidates& candidates);
Candidates LowestP(const Candidates& candidates);
/// Of the candidates that need no digging, those with the most boxfuls of free screws to spare; may be empty.
Candidates MostToSpare(const Candidates& candidates);

struct Tier {
    const char* label;
    CandidateTest test;
    Candidates (*group)(const Candidates&);
};

/// The named group of the first tier that holds a valid candidate.
Decision FirstTier(const Candidates& candidates, std::initializer_list<Tier> tiers);

}  // namespace nuvora
