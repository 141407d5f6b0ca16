/*
 * Narrows lists of candidates by filtering them into new ones, so the caller's list stays
 * untouched. The selections all end in `Where`, which is what keeps the order, and `FirstTier`
 * applies them step by step.
 */
#include "boxgen/candidates.h"

#include <algorithm>
#include <iterator>

#include "board/model/screw_model.h"

namespace nuvora {

CandidateTest Both(CandidateTest first, CandidateTest second) {
    // Holds copies of both tests, so the result may outlive the arguments. The second is not asked
    // when the first fails.
    return [=](const PValueInfo& info) { return first(info) && second(info); };
}

Candidates Where(const Candidates& candidates, const CandidateTest& test) {
    Candidates kept;
    std::ranges::copy_if(candidates, std::back_inserter(kept), test);
    return kept;
}

Candidates ValidOnly(const Candidates& candidates) { return Where(candidates, &PValueInfo::ValidCandidate); }

Candidates WithGreatest(const Candidates& candidates, const std::function<int(const PValueInfo&)>& key) {
    // The greatest of an empty list is undefined, so this must come first.
    if (candidates.empty()) return {};
    // Ties survive: of the keys 3, 5 and 5, both fives stay.
    const int greatest = key(std::ranges::max(candidates, {}, key));
    return Where(candidates, [&](const PValueInfo& info) { return key(info) == greatest; });
}

Candidates HighestP(const Candidates& candidates) { return WithGreatest(candidates, &PValueInfo::PValue); }

Candidates LowestP(const Candidates& candidates) {
    return WithGreatest(candidates, [](const PValueInfo& info) { return -info.PValue(); });
}

Candidates MostToSpare(const Candidates& candidates) {
    // Whole boxfuls count, so 4 and 5 spare screws tie at one.
    return WithGreatest(
        Where(candidates, [](const PValueInfo& info) { return info.NValue <= 0; }),
        [](const PValueInfo& info) { return info.DirectTakenScrewsMinusMatchStagesScrews / kScrewsPerStage; });
}

Decision FirstTier(const Candidates& candidates, std::initializer_list<Tier> tiers) {
    const Candidates valid = ValidOnly(candidates);
    for (const Tier& tier : tiers)
        if (const Candidates members = Where(valid, tier.test); !members.empty())
            return {tier.group(members), tier.label};
    // No tier matched: no survivors and an empty label.
    return {};
}

}  // namespace nuvora
