/// Lifetime, solved once: anything that can own a callback is an `Object`, and everyone else holds it by a `Ref`,
/// which reads as empty once the object is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace nuvora {

/// A callback without arguments; may be empty.
using Action = std::function<void()>;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// False for a scene object that has been destroyed while one of its methods is still running.
    bool Alive() const { return *_anchor != nullptr; }

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void Expire() { *_anchor = nullptr; }

private:
    friend class Handle;
    std::shared_ptr<Object*> _anchor;
};

/// Thrown on reaching through an empty `Ref`. The frame logs it and goes on.
struct EmptyRef final : std::logic_error {
    EmptyRef() : logic_error("reached through an empty Ref") {}
};

/// The part of a `Ref` that does not depend on the type.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Object* object);
    Handle(const Handle&);
    Handle(Handle&&) noexcept;
    Handle& operator=(const Handle&);
    Handle& operator=(Handle&&) noexcept;
    ~Handle();

    Object* Target() const;
    explicit operator bool() const { return Target() != nullptr; }
    /// Tells "its target is gone" apart from "never had one".
    bool Expired() const;
    friend bool operator==(const Handle& a, const Handle& b) { return a.Target() == b.Target(); }

protected:
    Object& Required() const;

private:
    std::shared_ptr<Object*> _anchor;
};

/// A weak handle. `T` may be incomplete where a `Ref<T>` is only stored.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Handle(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return &**this; }
    T& operator*() const { return static_cast<T&>(Required()); }

    /// Empty unless the target is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    friend bool operator==(const Ref& ref, const Object* object) { return ref.Target() == object; }
};

/// A component's reference that its template need not bind.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& ref) : Ref<T>(ref) {}
};

/// Wraps a callback that is handed to someone else, so that it is skipped once `owner` is gone.
template <class F>
auto WhileAlive(Ref<Object> owner, F callback) {
    return [owner, callback]<class... Args>(Args&&... args) {
        if (owner) callback(std::forward<Args>(args)...);
    };
}

}  // namespace nuvora
