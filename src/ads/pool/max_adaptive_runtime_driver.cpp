/*
 * Creates the shared driver on first use and runs posted actions and the tick from the engine's
 * update.
 */
#include "ads/pool/max_adaptive_runtime_driver.h"

#include "engine/scene/scene.h"
#include "platform/time.h"

namespace nuvora::Plexora::Adaptive {
namespace {

Ref<MaxAdaptiveRuntimeDriver> theDriver;

}  // namespace

void MaxAdaptiveRuntimeDriver::EnsureExists() {
    if (theDriver) return;
    const Ref<Node> node = Node::Create("MaxAdaptiveRuntimeDriver");
    Scene::Persist(*node);
    theDriver = node->Add<MaxAdaptiveRuntimeDriver>();
}

MaxAdaptiveRuntimeDriver& MaxAdaptiveRuntimeDriver::Instance() {
    EnsureExists();
    return *theDriver;
}

double MaxAdaptiveRuntimeDriver::RealtimeSinceStartup() const { return Time::Real(); }

void MaxAdaptiveRuntimeDriver::OnUpdate() {
    // Drained first, so tick listeners see the effects of steps posted earlier.
    _queue->Drain();
    OnTick.Raise();
}

// Others may share ownership of the queue and outlive the driver, after which nothing here would
// drain it.
void MaxAdaptiveRuntimeDriver::OnDestroy() { _queue->Close(); }

}  // namespace nuvora::Plexora::Adaptive
