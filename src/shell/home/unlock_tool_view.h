/// Introduces a booster.
#pragma once

namespace nuvora {

// TODO: only what the booster bar needs.
class UnlockToolView final {
public:
    static inline bool ShowToolGuide = false;
};

}  // namespace nuvora
