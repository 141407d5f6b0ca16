/// A lifeless copy of how a piece of interface looks, to be flown about while the original stays in its place.
#pragma once

#include "engine/scene/node.h"

namespace nuvora {

/// Copies the pictures and labels that show on and below `source`, and nothing that behaves or takes taps.
Ref<Node> CreateLikeness(const Node& source, const Ref<Node>& parent);

}  // namespace nuvora
