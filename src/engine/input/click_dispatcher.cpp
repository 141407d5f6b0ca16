/*
 * Sends a click to the handlers on its node, by way of the installed dispatcher while that has a
 * living owner.
 */
#include "engine/input/click_dispatcher.h"

#include "engine/input/delivery.h"
#include "engine/input/handlers.h"

namespace nuvora {
namespace {

Ref<Object> currentOwner;
ClickDispatcher::Function current;

}  // namespace

void ClickDispatcher::Replace(const Ref<Object>& owner, Function dispatcher) {
    currentOwner = owner;
    current = std::move(dispatcher);
}

void ClickDispatcher::Dispatch(const Ref<Node>& target, const PointerEvent& event) {
    // Refers to the arguments of this call, so a dispatcher must run it before returning and not
    // keep it.
    const Action deliver = [&] { Deliver(target, &ClickHandler::OnClick, event); };
    if (!currentOwner || !current) return deliver();
    // A copy, because the click may install the next dispatcher.
    Guarded([&, dispatcher = current] { dispatcher(event, deliver); });
}

}  // namespace nuvora
