#include "engine/input/selection.h"

#include <utility>

#include "engine/input/delivery.h"
#include "engine/input/handlers.h"

namespace nuvora {
namespace {

Ref<Node> selected;

}  // namespace

Ref<Node> Selection::Current() { return selected; }

void Selection::Set(const Ref<Node>& node) {
    if (selected == node) return;
    Deliver(std::exchange(selected, node), &SelectionHandler::OnDeselect);
    // The one that lost it may have passed it on elsewhere.
    if (selected == node) Deliver(node, &SelectionHandler::OnSelect);
}

}  // namespace nuvora
