/// What a player would see on the screen, and where a finger would have to go.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace nuvora {

class Sight final {
public:
    /// The shown nodes that a script's word names: by the text on them, with or without markup, else by their name or
    /// a path of names, else by the class of a component. In a text, * stands for anything. The topmost come first.
    static std::vector<Ref<Node>> Find(std::string_view word);
    /// A point where a tap reaches this node, or the control that it is part of.
    static std::optional<Vec2> TapPoint(const Node& node);
    /// The same for the first node of `Find` that can be reached.
    static std::optional<Vec2> TapPoint(std::string_view word);
    /// The controls that a tap would reach now.
    static std::vector<Ref<Node>> Controls();
    /// The name of the screen or popup that a node is part of.
    static std::string ViewOf(const Node& node);
    /// A line for each shown text and control, with its rectangle.
    static std::string Describe();
};

}  // namespace nuvora
