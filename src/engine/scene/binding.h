/// How a name in a template finds its node while the template's fields are being read.
#pragma once

#include <string_view>

namespace nuvora {

class Node;
class Object;

class Binding final {
public:
    /// Gives the node itself or the wanted component of it, else null.
    using Picker = Object* (*)(Node&);

    /// While it exists, names are resolved from `node`.
    explicit Binding(Node& node);
    ~Binding();
    Binding(const Binding&) = delete;

    /// "self", or a path for `Node::Find` from the binding node or, failing that, from each ancestor in turn.
    /// Throws `JsonError`.
    static Object& Resolve(std::string_view path, Picker pick);
    /// The nearest suitable descendant with that name in any letter case, or null.
    static Object* Below(Node& node, std::string_view name, Picker pick);

private:
    Node* _before;
};

}  // namespace nuvora
