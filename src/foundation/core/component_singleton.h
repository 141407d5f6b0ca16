/// The base of the controllers that live on a node. The instance is the one placed in a scene, or else one made on
/// first use, on a node of its own that outlives scene loads.
#pragma once

#include <string>

#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

namespace nuvora {

/// `class Hub final : public ComponentSingleton<Hub> { NV_COMPONENT(Hub, Component) };`
template <class T>
class ComponentSingleton : public Component {
public:
    static T& Instance() {
        if (!_instance) _instance = Scene::Find<T>();
        if (!_instance) {
            const Ref<Node> node = Node::Create(std::string(T::StaticType().Name()));
            Scene::Persist(*node);
            _instance = node->template Add<T>();
        }
        return *_instance;
    }

protected:
    /// Stands in for `OnWake`; an override calls this first. A duplicate removes itself and leaves its node.
    virtual void ClaimInstance() {
        if (!_instance) _instance = static_cast<T*>(this);
        if (_instance != this) DestroyComponent(this);
    }

private:
    void OnWake() final { ClaimInstance(); }

    static inline Ref<T> _instance;
};

}  // namespace nuvora
