/*
 * Finds nodes by name from one current node shared by the whole file. Each Binding puts its node
 * there and its destructor restores the one before, so bindings nest and must end in reverse order
 * of creation.
 */
#include "engine/scene/binding.h"

#include <fmt/core.h>
#include <algorithm>
#include <cctype>

#include "base/json.h"
#include "engine/scene/node.h"

namespace nuvora {
namespace {

Node* origin = nullptr;

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

Node* Lookup(std::string_view path) {
    if (path == "self") return origin;
    // Descendants of `from` are tried before its own name, so a child called "Panel" wins over an
    // ancestor called "Panel".
    for (Node* from = origin; from; from = from->Parent().Get()) {
        if (Node* found = from->Find(path).Get()) return found;
        if (from->Name() == path) return from;
    }
    return nullptr;
}

}  // namespace

Binding::Binding(Node& node) : _before(std::exchange(origin, &node)) {}
Binding::~Binding() { origin = _before; }

Object& Binding::Resolve(std::string_view path, Picker pick) {
    Node* node = Lookup(path);
    if (!node) throw JsonError(fmt::format("no node {}", path));
    Object* picked = pick(*node);
    if (!picked) throw JsonError(fmt::format("node {} lacks the component that the field needs", path));
    return *picked;
}

Object* Binding::Below(Node& node, std::string_view name, Picker pick) {
    // The picker is part of the match, so a nearer namesake without the component is passed over.
    const Ref<Node> found = node.Nearest([&](Node& other) { return SameLetters(other.Name(), name) && pick(other); });
    return found ? pick(*found) : nullptr;
}

}  // namespace nuvora
