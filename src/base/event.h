/// A list of listeners. Each names its owner and ends with it.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "base/ref.h"

namespace nuvora {

/// The bookkeeping of `Event`, which does not depend on the arguments.
class ListenerList {
public:
    ListenerList();
    ListenerList(const ListenerList&);
    ListenerList& operator=(const ListenerList&);
    ~ListenerList();

    /// Removes the latest registration of this method of this object.
    template <class Method>
    void Remove(const Object* owner, Method method) {
        Erase(owner, KeyOf(method));
    }
    template <class Method>
    bool Contains(const Object* owner, Method method) const {
        return Holds(owner, KeyOf(method));
    }
    void RemoveAll(const Object* owner);
    void Clear();
    bool Empty() const;

protected:
    using Key = std::array<std::byte, 2 * sizeof(void*)>;
    /// Gets the address of the one raising's arguments.
    using Thunk = std::function<void(void*)>;

    template <class Method>
    static Key KeyOf(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) == sizeof(Key));
        Key key;
        std::memcpy(&key, &method, sizeof(Key));
        return key;
    }

    void Insert(const Object* owner, Key key, Thunk thunk);
    void CallAll(void* arguments) const;

private:
    struct Listener;

    void Erase(const Object* owner, Key key);
    bool Holds(const Object* owner, Key key) const;

    std::vector<std::shared_ptr<const Listener>> _listeners;
};

/// A listener takes either all of the arguments or none. Raising calls those that were registered when it began and
/// whose owners still live, so listeners may change the list or destroy the event. Exceptions reach the raiser.
template <class... Args>
class Event final : public ListenerList {
public:
    /// `Add(this, &View::OnCoins)`, which `Remove` can undo, or `Add(this, [this] { ... })`.
    /// A null owner means for the life of the event.
    template <class Owner, class F>
    void Add(Owner* owner, F listener) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            Insert(owner, KeyOf(listener), [owner, listener](void* packed) { Call(listener, packed, owner); });
        } else {
            Insert(owner, {}, [listener](void* packed) mutable { Call(listener, packed); });
        }
    }
    template <class Owner, class F>
    void Add(const Ref<Owner>& owner, F listener) {
        Add(&*owner, std::move(listener));
    }
    template <class F>
    void Add(std::nullptr_t, F listener) {
        Add(static_cast<Object*>(nullptr), std::move(listener));
    }

    void Raise(Args... args) const {
        std::tuple<Args&...> packed(args...);
        CallAll(&packed);
    }

private:
    template <class F, class... Self>
    static void Call(F& listener, void* packed, Self*... self) {
        if constexpr (sizeof...(Args) > 0 && std::is_invocable_v<F&, Self*..., Args&...>) {
            std::apply([&](Args&... args) { std::invoke(listener, self..., args...); },
                       *static_cast<std::tuple<Args&...>*>(packed));
        } else {
            std::invoke(listener, self...);
        }
    }
};

}  // namespace nuvora
