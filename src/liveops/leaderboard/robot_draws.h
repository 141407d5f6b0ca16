/// The two kinds of draw that robots are made and moved by. Both take any numbers that a server may send.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "platform/random.h"

namespace nuvora {

/// Both bounds included; bounds the wrong way round give the first.
inline int DrawBetween(int lower, int upper) {
    return lower >= upper ? lower : Random::Range(lower, std::min(upper, INT_MAX - 1) + 1);
}

/// One of the items, with a chance in proportion to its `weight`. Null when none has any.
template <class Item>
const Item* DrawByWeight(const std::vector<Item>& items) {
    int64_t total = 0;
    for (const Item& item : items) total += std::max(item.weight, 0);
    int64_t rest = Random::Range(0, static_cast<int>(std::min<int64_t>(total, INT_MAX)));
    for (const Item& item : items) {
        rest -= std::max(item.weight, 0);
        if (rest < 0) return &item;
    }
    return nullptr;
}

}  // namespace nuvora
