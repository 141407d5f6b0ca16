/// A persistent host that passes the frame and the application's life on to objects that are not components, and
/// keeps singletons that are registered by name.
#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/scene/scene.h"
#include "foundation/core/singleton.h"

namespace nuvora {

class SingletonHolder final : public Component {
public:
    Event<> UpdateEvent;
    Event<> FixedUpdateEvent;
    Event<> LateUpdateEvent;
    Event<> OnApplicationQuitEvent;
    Event<bool> OnApplicationPauseEvent;
    Event<bool> OnApplicationFocusEvent;

    static Ref<SingletonHolder> CreateSingletonHolder();
    static Ref<SingletonHolder> Current() { return _current; }
    /// Tears down the registered singletons along with the holder.
    void DestroyHolder();

    /// Made on first request, without `Init`. Null when the name is taken by another type.
    template <class T>
    T* GetInstanceSingleton(const std::string& typeName) {
        if (!m_InstanceSingletonMap.contains(typeName)) m_InstanceSingletonMap[typeName] = std::make_shared<T>();
        return dynamic_cast<T*>(m_InstanceSingletonMap[typeName].get());
    }

    /// Found in the scene, or made below the holder, on first request. Empty when the name is taken by another type.
    template <class T>
    Ref<T> GetComponentSingleton(const std::string& typeName) {
        if (!m_ComponentSingletonMap.contains(typeName)) {
            Ref<T> component = Scene::Find<T>();
            if (!component) component = Node::Create(typeName, &GetNode())->Add<T>();
            m_ComponentSingletonMap[typeName] = component;
        }
        return m_ComponentSingletonMap[typeName].As<T>();
    }

private:
    void OnUpdate() override { UpdateEvent.Raise(); }
    void OnFixedStep() override { FixedUpdateEvent.Raise(); }
    void OnLateUpdate() override { LateUpdateEvent.Raise(); }
    void OnQuit() override { OnApplicationQuitEvent.Raise(); }
    void OnPauseChanged(bool paused) override { OnApplicationPauseEvent.Raise(paused); }
    void OnFocusChanged(bool focused) override { OnApplicationFocusEvent.Raise(focused); }
    void OnDestroy() override;

    static inline Ref<SingletonHolder> _current;

    OrderedMap<std::string, Ref<Component>> m_ComponentSingletonMap;
    OrderedMap<std::string, std::shared_ptr<IInstanceSingletonDestroy>> m_InstanceSingletonMap;
    bool m_IsCallerDestroyHolder = false;

    NV_COMPONENT(SingletonHolder, Component)
};

}  // namespace nuvora
