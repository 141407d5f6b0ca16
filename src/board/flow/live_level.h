/// Ties the rules of a level and its box generator, which know no views, to the board on screen.
#pragma once

#include <memory>

#include "base/ref.h"
#include "board/model/level_model.h"

namespace nuvora {

class GameState;
class GameWorld;
class IScrewBoard;

class LiveLevel final {
public:
    /// The state that stands in before the first level.
    static std::unique_ptr<GameState> CreateIdleState();
    /// A running state with its starting boxes, for a level that `world` already shows.
    static std::unique_ptr<GameState> CreateState(LevelPtr level, const Ref<GameWorld>& world);
    /// The board as the box generator sees it.
    static std::shared_ptr<const IScrewBoard> BoardOf(const Ref<GameWorld>& world);
};

}  // namespace nuvora
