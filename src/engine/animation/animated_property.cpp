/*
 * Binds an animation channel to a getter and a setter for one property, so that clips can treat
 * node properties, offsets and component fields alike as a Vec4. The constructor finds the node,
 * tries the kinds of property in a fixed order and reads the resting value. The bound functions
 * hold plain references into their target; Get and Set check _target before they call them.
 */
#include "engine/animation/animated_property.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"

namespace nuvora {
namespace {

Vec4 Wide(Vec2 v) { return {v, 0, 0}; }

struct NodeProperty {
    std::string_view name;
    Vec4 (*get)(const Node&);
    void (*set)(Node&, Vec4);
};

// The accessors are template arguments, so the lambdas capture nothing and convert to the plain
// function pointers of the table.
template <Vec2 (Node::*Get)() const, void (Node::*Set)(Vec2)>
constexpr NodeProperty Pair(std::string_view name) {
    return {name, [](const Node& n) { return Wide((n.*Get)()); }, [](Node& n, Vec4 v) { (n.*Set)(Vec2(v)); }};
}

template <Vec2 (Node::*Get)() const, void (Node::*Set)(Vec2), int Axis>
constexpr NodeProperty Single(std::string_view name) {
    return {name, [](const Node& n) { return Vec4((n.*Get)()[Axis]); },
            [](Node& n, Vec4 v) {
                // The setter takes both axes, so the pair is read first and the other axis is
                // written back unchanged.
                Vec2 pair = (n.*Get)();
                pair[Axis] = v.x;
                (n.*Set)(pair);
            }};
}

constexpr NodeProperty kNodeProperties[] = {
    Pair<&Node::Position, &Node::SetPosition>("pos"),
    Single<&Node::Position, &Node::SetPosition, 0>("x"),
    Single<&Node::Position, &Node::SetPosition, 1>("y"),
    Pair<&Node::Scale, &Node::SetScale>("scale"),
    Single<&Node::Scale, &Node::SetScale, 0>("scaleX"),
    Single<&Node::Scale, &Node::SetScale, 1>("scaleY"),
    Pair<&Node::SizeDelta, &Node::SetSizeDelta>("size"),
    Single<&Node::SizeDelta, &Node::SetSizeDelta, 0>("width"),
    Single<&Node::SizeDelta, &Node::SetSizeDelta, 1>("height"),
    Pair<&Node::Tilt, &Node::SetTilt>("tilt"),
    {"rot", [](const Node& n) { return Vec4(n.Rotation()); }, [](Node& n, Vec4 v) { n.SetRotation(v.x); }},
    {"active", [](const Node& n) { return Vec4(n.Active() ? 1 : 0); },
     [](Node& n, Vec4 v) { n.SetActive(v.x > 0.5f); }},
};

/// These add to where the node stands, so a clip need not know the layout.
struct OffsetProperty {
    std::string_view name;
    void (*add)(Node&, Vec4);
};

constexpr OffsetProperty kOffsetProperties[] = {
    {"offset", [](Node& n, Vec4 v) { n.SetPosition(n.Position() + Vec2(v)); }},
    {"dx", [](Node& n, Vec4 v) { n.SetPosition(n.Position() + Vec2(v.x, 0)); }},
    {"dy", [](Node& n, Vec4 v) { n.SetPosition(n.Position() + Vec2(0, v.x)); }},
    {"turn", [](Node& n, Vec4 v) { n.SetRotation(n.Rotation() + v.x); }},
};

// A type name that isn't registered matches no component.
bool IsA(const Component& component, std::string_view typeName) {
    const ComponentType* type = ComponentType::Named(typeName);
    return type && component.Type().Is(*type);
}

}  // namespace

AnimatedProperty::AnimatedProperty(Node& root, const AnimationChannel& channel) {
    const Ref<Node> node = channel.path == "self" ? &root : root.Find(channel.path);
    if (!node) channel.line.Fail(fmt::format("no node {} below {}", channel.path, root.Name()));
    const std::string_view name = channel.property;
    // A name with a dot, such as Image.color, is looked up only among component fields, with the
    // part before the dot as the type. A plain name tries the node's own properties first, so
    // these hide component fields of the same name. The color fallback for alpha comes last, and a
    // real alpha field therefore wins over it.
    const size_t dot = name.find('.');
    const bool bound = dot != name.npos
                           ? BindField(*node, name.substr(0, dot), name.substr(dot + 1))
                           : BindNode(*node, name) || BindOffset(*node, name) || BindField(*node, "", name) ||
                                 (name == "alpha" && BindField(*node, "", "color", true));
    if (!bound) channel.line.Fail(fmt::format("{} in {} has no {} to animate", node->Name(), root.Name(), name));
    // For an offset the resting value is 0, as nothing has been added yet.
    _rest = _get();
}

bool AnimatedProperty::BindNode(Node& node, std::string_view property) {
    const auto found = std::ranges::find(kNodeProperties, property, &NodeProperty::name);
    if (found == std::end(kNodeProperties)) return false;
    _target = &node;
    // Capturing found by value is enough: it points into a table that lives as long as the
    // program.
    _get = [&node, found] { return found->get(node); };
    _set = [&node, found](Vec4 value) { found->set(node, value); };
    return true;
}

bool AnimatedProperty::BindOffset(Node& node, std::string_view property) {
    const auto found = std::ranges::find(kOffsetProperties, property, &OffsetProperty::name);
    if (found == std::end(kOffsetProperties)) return false;
    // Shared by both functions, since the setter must know how much it has already added.
    const auto added = std::make_shared<Vec4>(0);
    _target = &node;
    _get = [added] { return *added; };
    // Only the difference is applied: setting 10 and then 25 adds 10 and then 15, and setting 0
    // takes the 25 away again. Moves made by other code in between are kept.
    _set = [&node, found, added](Vec4 value) { found->add(node, value - std::exchange(*added, value)); };
    return true;
}

bool AnimatedProperty::BindField(Node& node, std::string_view type, std::string_view field, bool lastNumberOnly) {
    for (const auto& owned : node.RawComponents()) {
        Component& component = *owned;
        const ComponentType::Field* found = component.Type().FindField(field);
        // Skips components without the field, fields that aren't made of numbers and, if a type
        // was named, components of other types. The first component that passes is bound, even if
        // later ones would match too.
        if (!found || !found->numbers || (!type.empty() && !IsA(component, type))) continue;
        // The span looks straight into the component's memory, so it is valid only as long as the
        // component; that is why _target is the component here and not the node.
        const std::span<float> numbers = lastNumberOnly ? found->numbers(component).last(1) : found->numbers(component);
        _target = &component;
        _get = [numbers] {
            // A field with fewer than four numbers leaves the rest of the value at 0.
            Vec4 value(0);
            std::ranges::copy(numbers, &value.x);
            return value;
        };
        _set = [numbers, &component](Vec4 value) {
            std::copy_n(&value.x, numbers.size(), numbers.begin());
            // The numbers were written behind the component's back, so it has to be told.
            component.OnFieldsChanged();
        };
        return true;
    }
    return false;
}

}  // namespace nuvora
