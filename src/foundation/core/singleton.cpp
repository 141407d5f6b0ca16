#include "foundation/core/singleton.h"

#include <mutex>

namespace nuvora {

SingletonBase& SingletonBase::CreateOnce(std::atomic<SingletonBase*>& instance, SingletonBase* (*make)()) {
    // One lock for all types: controllers create each other from `Init`, and separate locks could deadlock.
    static std::recursive_mutex creation;
    const std::scoped_lock lock(creation);
    if (!instance.load()) {
        instance = make();
        instance.load()->Init();
    }
    return *instance.load();
}

}  // namespace nuvora
