#pragma once

namespace nuvora::QZLogger {

/// The base of the logger's facade: one instance, made on first use from whichever thread.
template <class T>
class QuazoSingleton {
public:
    virtual ~QuazoSingleton() = default;

    static T& Instance() {
        static T instance;
        return instance;
    }

protected:
    virtual void OnStart() {}
};

}  // namespace nuvora::QZLogger
