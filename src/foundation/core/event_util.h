/// The process-wide bus through which features tell each other what happened. Calls are synchronous.
///
///     EventUtil::Subscribe(Events::OnCoinChanged, this, &CoinPanel::OnCoinChanged);
///     EventUtil::Trigger(Events::OnCoinChanged, balance);
#pragma once

#include <any>
#include <string_view>
#include <type_traits>

#include "base/event.h"
#include "foundation/core/events.h"

namespace nuvora {

class EventUtil final {
public:
    /// The listener is a method of `owner` or a lambda, and takes the whole payload or nothing. It ends with `owner`.
    template <class... Payload, class Owner, class EventCallBack>
    static void Subscribe(BusEvent<Payload...> event, Owner owner, EventCallBack listener) {
        Listeners(event).Add(owner, std::move(listener));
    }

    /// Removes the latest registration of this method of this object.
    template <class... Payload, class Method>
    static void Unsubscribe(BusEvent<Payload...> event, const Object* owner, Method method) {
        Listeners(event).Remove(owner, method);
    }

    /// Removes all of the object's listeners of this event, lambdas too.
    template <class... Payload>
    static void Unsubscribe(BusEvent<Payload...> event, const Object* owner) {
        Listeners(event).RemoveAll(owner);
    }

    /// Calls those that were subscribed when it began, in order. A listener's exception reaches the caller.
    template <class... Payload>
    static void Trigger(BusEvent<Payload...> event, std::type_identity_t<Payload>... payload) {
        Listeners(event).Raise(payload...);
    }

private:
    template <class... Payload>
    static Event<Payload...>& Listeners(BusEvent<Payload...> event) {
        std::any& entry = Entry(event.name);
        if (!entry.has_value()) entry.emplace<Event<Payload...>>();
        return std::any_cast<Event<Payload...>&>(entry);
    }

    static std::any& Entry(std::string_view eventName);
};

}  // namespace nuvora
