/*
 * Draws an index by searching the running sums of the weights for the first one that reaches a
 * random number.
 */
#include "foundation/core/random_utils.h"

#include <numeric>
#include <vector>

namespace nuvora {

int RandomUtils::RandomWeight(std::span<const float> weights) {
    std::vector<float> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    const float draw = Random::Range(0.f, sums.empty() ? 0.f : sums.back());

    // Weights 1, 2, 3 give sums 1, 3, 6: a draw of 2 ends at index 1, and 3.5 at index 2. An empty
    // list skips the loop.
    int low = 0;
    int high = static_cast<int>(sums.size()) - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (draw == sums[middle]) return middle;
        if (draw > sums[middle]) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

RandomGenerator& RandomUtils::Rng() {
    static RandomGenerator rng;
    return rng;
}

}  // namespace nuvora
