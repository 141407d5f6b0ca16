/// The ad engine's hold on the frame: a queue that any thread may fill, a tick, and the pools' clock.
#pragma once

#include <memory>

#include "ads/pool/action_queue.h"
#include "ads/pool/pool_interfaces.h"
#include "engine/scene/component.h"

namespace nuvora::Plexora::Adaptive {

class MaxAdaptiveRuntimeDriver final : public Component, public IRealtimeClock {
public:
    /// Creates it, on a node that survives scene loads, unless it exists.
    static void EnsureExists();
    static MaxAdaptiveRuntimeDriver& Instance();

    /// Once a frame, after the queue has been drained.
    Event<> OnTick;

    void Post(Action action) { _queue->Post(std::move(action)); }
    const std::shared_ptr<ActionQueue>& Queue() const { return _queue; }
    double RealtimeSinceStartup() const override;

private:
    void OnUpdate() override;
    void OnDestroy() override;

    const std::shared_ptr<ActionQueue> _queue = std::make_shared<ActionQueue>();
};

}  // namespace nuvora::Plexora::Adaptive
