#pragma once

namespace nuvora::QZUserService {

/// The base of the user service's facade: one instance, made on first use from whichever thread.
template <class T>
class QZSingleton {
public:
    virtual ~QZSingleton() = default;

    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    virtual void OnStart() {}
};

}  // namespace nuvora::QZUserService
