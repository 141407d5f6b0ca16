/// The badge that warns of a lost win streak.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

// TODO: only what the level popups need.
class WinStreakFailItem final : public Component {
public:
    void Play() {}
};

}  // namespace nuvora
