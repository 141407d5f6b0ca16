/*
 * Creates the persistent host and, on a requested teardown, passes `OnDestroy` on to the
 * singletons registered by name.
 */
#include "foundation/core/singleton_holder.h"

#include "engine/scene/register.h"
#include "platform/log.h"

namespace nuvora {

NV_REGISTER(SingletonHolder)

Ref<SingletonHolder> SingletonHolder::CreateSingletonHolder() {
    const Ref<Node> node = Node::Create("SingletonHolder");
    Scene::Persist(*node);
    return _current = node->Add<SingletonHolder>();
}

void SingletonHolder::DestroyHolder() {
    // Set before `Destroy`, because `OnDestroy` reads it to tell a requested teardown from the
    // loss of the scene.
    m_IsCallerDestroyHolder = true;
    Destroy(GetNode());
}

void SingletonHolder::OnDestroy() {
    if (!m_IsCallerDestroyHolder) return Log::Info("SingletonHolder goes with the scene.");
    m_ComponentSingletonMap.clear();
    // The copy keeps the instances alive and the loop valid even if an `OnDestroy` changes the
    // map.
    const auto instances = m_InstanceSingletonMap;
    for (const auto& [typeName, instance] : instances) {
        instance->OnDestroy();
        Log::Info("InstanceSingleton Destroy:{}", typeName);
    }
    m_InstanceSingletonMap.clear();
    _current = nullptr;
    Log::Info("SingletonHolder is torn down.");
}

}  // namespace nuvora
