/// Finding the handlers of an event and calling them.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/guarded.h"
#include "engine/scene/node.h"

namespace nuvora {

/// The first running one on the node, for use on the spot.
template <class Handler>
Handler* HandlerOn(const Node& node) {
    for (const auto& component : node.RawComponents()) {
        if (auto* handler = component->Running() ? dynamic_cast<Handler*>(component.get()) : nullptr) return handler;
    }
    return nullptr;
}

/// The node itself or its nearest ancestor with a running handler.
template <class Handler>
Ref<Node> NearestWith(const Ref<Node>& start) {
    Node* node = start.Get();
    while (node && !HandlerOn<Handler>(*node)) node = node->RawParent();
    return node;
}

/// Calls every running handler on the node. They may throw, or destroy the node and one another.
template <class Handler, class... Args>
void Deliver(const Ref<Node>& node, void (Handler::*method)(Args...), std::type_identity_t<Args>... args) {
    if (!node) return;
    std::vector<Ref<Component>> components;
    for (const auto& component : node->RawComponents()) components.emplace_back(component.get());
    for (const Ref<Component>& component : components) {
        auto* handler = dynamic_cast<Handler*>(component.Get());
        if (handler && component->Running()) Guarded([&] { (handler->*method)(args...); });
    }
}

}  // namespace nuvora
