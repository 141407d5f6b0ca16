/// Weighted draws and shuffles.
#pragma once

#include <span>

#include "platform/random.h"

namespace nuvora {

class RandomUtils final {
public:
    /// An index, with a chance in proportion to its weight; 0 for an empty list.
    static int RandomWeight(std::span<const float> weights);

    /// Draws from a stream of its own, so it does not disturb the shared one.
    template <class List>
    static void Shuffle(List& list) {
        Rng().Shuffle(list);
    }

private:
    static RandomGenerator& Rng();
};

}  // namespace nuvora
