/// The base of the plain controllers: one instance for the process, made on first use and never destroyed.
#pragma once

#include <atomic>

#include "base/ref.h"

namespace nuvora {

/// Hears of the requested teardown of the `SingletonHolder` that it is registered with.
class IInstanceSingletonDestroy {
public:
    virtual ~IInstanceSingletonDestroy() = default;
    virtual void OnDestroy() = 0;
};

/// The part of a `Singleton` that does not depend on its type. As an `Object` it can own listeners, timers and tweens.
class SingletonBase : public Object, public IInstanceSingletonDestroy {
public:
    void OnDestroy() override {}

protected:
    /// Runs once, with the instance already published: it may reach `Instance()`, directly or through others.
    virtual void Init() {}

    static SingletonBase& CreateOnce(std::atomic<SingletonBase*>& instance, SingletonBase* (*make)());
};

/// `class Wallet final : public Singleton<Wallet>`, with a public constructor that takes nothing.
template <class T>
class Singleton : public SingletonBase {
public:
    static T& Instance() {
        if (SingletonBase* instance = _instance.load()) return static_cast<T&>(*instance);
        return static_cast<T&>(CreateOnce(_instance, []() -> SingletonBase* { return new T(); }));
    }

private:
    static inline std::atomic<SingletonBase*> _instance = nullptr;
};

}  // namespace nuvora
