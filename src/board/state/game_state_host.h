/// What the rules of a level ask of the game around them. The defaults describe a level without views, in which every
/// box stands in place: that is how tools and tests play.
#pragma once

#include "board/model/screw_model.h"
#include "board/state/game_status.h"

namespace nuvora {

struct NuvoraDiffCurve;

class GameStateHost {
public:
    virtual ~GameStateHost() = default;

    /// The difficulty curve of this attempt, if it has one.
    virtual const NuvoraDiffCurve* DiffCurve() const { return nullptr; }
    virtual bool IsStageInPlace(int /*stageId*/) const { return true; }
    /// Offers a screw that the magnet lifted to the boxes on screen; false if none took it.
    virtual bool TrySendToStage(const ScrewPtr& /*screw*/) { return false; }
    /// The outcome is settled and only animations remain.
    virtual void OnOutcomeDecided() {}
    virtual void OnStatusChanged(GameStatus /*status*/) {}
};

}  // namespace nuvora
