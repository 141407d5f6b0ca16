/*
 * Carries a component through waking, running and teardown, from its own flags and its node's
 * activity. Wake takes effect once, and Refresh calls a hook only when the combined state changes.
 */
#include "engine/scene/component.h"

#include "engine/guarded.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace nuvora {

const ComponentType& Component::StaticType() {
    static const ComponentType& type = ComponentType::Register("Component", nullptr, nullptr, {}, {});
    return type;
}

const ComponentType& Component::Type() const { return StaticType(); }

// An override that called this would mark its own hook as empty.
void Component::OnFixedStep() { _emptyHooks |= 1u << kFixedStep; }
void Component::OnUpdate() { _emptyHooks |= 1u << kUpdate; }
void Component::OnAnimate() { _emptyHooks |= 1u << kAnimate; }
void Component::OnLateUpdate() { _emptyHooks |= 1u << kLateUpdate; }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Wake() {
    if (_awake || _dying || !_node->ActiveInTree()) return;
    _awake = true;
    Scene::Enlist(*this);
    Guarded([&] { OnWake(); });
}

void Component::Refresh() {
    const bool running = _awake && _enabled && !_dying && _node->ActiveInTree();
    if (running == _running) return;
    // Stored before the hooks run, so that a hook which calls SetEnabled is compared with the new
    // state.
    _running = running;
    if (running && !_started) Scene::AwaitFirstFrame(*this);
    if (running && _parkedHooks != 0) Scene::Resume(*this);
    Guarded([&] { running ? OnEnable() : OnDisable(); });
}

void Component::TearDown() {
    if (_dying) return;
    _dying = true;
    // With `_dying` set this can only stop it, so OnDisable comes before OnDestroy.
    Refresh();
    if (_awake) Guarded([&] { OnDestroy(); });
}

}  // namespace nuvora
