/*
 * Builds an instance in two passes over the outline. `Apply` walks the lines, creates nodes and
 * components and sets node fields at once, but queues component fields in `_settings`. `Build`
 * then binds the queue in order, and last looks up by name what was left unset. The queues point
 * into the outline and are not emptied, so the lines must outlive the call and a builder serves
 * one instance.
 */
#include "engine/scene/template_builder.h"

#include <fmt/core.h>
#include <algorithm>

#include "base/strings.h"
#include "engine/assets/assets.h"
#include "engine/scene/binding.h"

namespace nuvora {
namespace {

// The outermost line has depth 0, and a `use` or a child line adds one, so depth 65 fails. Without
// the limit, a template that uses itself would recurse until the stack ran out.
constexpr int kMaxDepth = 64;

struct AnchorPreset {
    std::string_view name;
    Vec2 min;
    Vec2 max;
};

// Y runs up, so "top" has y = 1. Equal corners pin the node to a point, while differing ones
// stretch it: "stretch-x" spans the full width at half the height.
constexpr AnchorPreset kAnchorPresets[] = {
    {"center", {.5, .5}, {.5, .5}},    {"top", {.5, 1}, {.5, 1}},          {"bottom", {.5, 0}, {.5, 0}},
    {"left", {0, .5}, {0, .5}},        {"right", {1, .5}, {1, .5}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},     {"bottom-left", {0, 0}, {0, 0}},    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},       {"stretch-x", {0, .5}, {1, .5}},    {"stretch-y", {.5, 0}, {.5, 1}},
    {"stretch-top", {0, 1}, {1, 1}},   {"stretch-bottom", {0, 0}, {1, 0}}, {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

template <class T>
T Read(const Json& value) {
    T result{};
    FromJson(value, result);
    return result;
}

/// A preset's name, or a point.
AnchorPreset ReadAnchors(const Json& value) {
    // A point serves as both corners, which makes it an anchor without stretch.
    if (!json::IsText(value)) return {"", Read<Vec2>(value), Read<Vec2>(value)};
    const auto preset = std::ranges::find(kAnchorPresets, json::ToText(value), &AnchorPreset::name);
    if (preset == std::end(kAnchorPresets)) throw JsonError("no anchor named " + json::ToText(value));
    return *preset;
}

// With the anchors in the parent's corners, offsets are distances from its edges, and those of the
// upper corner count inwards as negative. An inset of 10, 20, 30, 40 gives the offsets (10, 40)
// and (-30, -20).
void SetInsets(Node& node, Vec4 leftTopRightBottom) {
    const Vec4 inset = leftTopRightBottom;
    node.SetAnchors(Vec2(0), Vec2(1));
    node.SetOffsets({inset.x, inset.w}, {-inset.z, -inset.y});
}

struct NodeField {
    std::string_view name;
    void (*set)(Node&, const Json&);
};

// A pivot is one point, so it takes a preset's lower corner: "stretch" gives (0, 0). `anchorMin`
// and `anchorMax` hand the other corner back as it is, whereas `inset` replaces both anchors.
constexpr NodeField kNodeFields[] = {
    {"pos", [](Node& n, const Json& v) { n.SetPosition(Read<Vec2>(v)); }},
    {"size", [](Node& n, const Json& v) { n.SetSizeDelta(Read<Vec2>(v)); }},
    {"scale", [](Node& n, const Json& v) { n.SetScale(Read<Vec2>(v)); }},
    {"rot", [](Node& n, const Json& v) { n.SetRotation(Read<float>(v)); }},
    {"tilt", [](Node& n, const Json& v) { n.SetTilt(Read<Vec2>(v)); }},
    {"depth", [](Node& n, const Json& v) { n.SetDepth(Read<float>(v)); }},
    {"pivot", [](Node& n, const Json& v) { n.SetPivot(ReadAnchors(v).min); }},
    {"anchor", [](Node& n, const Json& v) { n.SetAnchors(ReadAnchors(v).min, ReadAnchors(v).max); }},
    {"anchorMin", [](Node& n, const Json& v) { n.SetAnchors(Read<Vec2>(v), n.AnchorMax()); }},
    {"anchorMax", [](Node& n, const Json& v) { n.SetAnchors(n.AnchorMin(), Read<Vec2>(v)); }},
    {"inset", [](Node& n, const Json& v) { SetInsets(n, Read<Vec4>(v)); }},
    {"active", [](Node& n, const Json& v) { n.SetActive(Read<bool>(v)); }},
    {"layer", [](Node& n, const Json& v) { n.SetLayer(Read<int>(v)); }},
    {"index", [](Node& n, const Json& v) { n.SetSiblingIndex(Read<int>(v)); }},
    {"name", [](Node& n, const Json& v) { n.SetName(json::ToText(v)); }},
};

/// Runs `read`, and blames the line and field when a value does not fit.
template <class F>
void Blaming(const Outline& line, std::string_view field, F read) {
    try {
        const json::Strict strict;
        read();
    } catch (const JsonError& error) {
        // A `JsonError` knows neither its line nor its field, so both are added here.
        line.Fail(fmt::format("{}: {}", field, error.what()));
    }
}

void SetNodeField(Node& node, const std::string& name, const Json& value, const Outline& line) {
    const auto field = std::ranges::find(kNodeFields, name, &NodeField::name);
    if (field == std::end(kNodeFields)) line.Fail("no node field or param " + name);
    Blaming(line, name, [&] { field->set(node, value); });
}

Node& Locate(Node& node, const std::string& path, const Outline& line) {
    // Lets a `param` line aim at the very node that it belongs to, without a search.
    if (path == "self") return node;
    const Ref<Node> found = node.Find(path);
    if (!found) line.Fail("no node " + path);
    return *found;
}

const ComponentType& TypeNamed(const std::string& name, const Outline& line) {
    const ComponentType* type = ComponentType::Named(name);
    if (!type) line.Fail("unknown component " + name);
    return *type;
}

// The first match wins. When `add` has given a node two components of a type, a later line with
// the bare name reaches just the first of them.
Component* ComponentOf(const Node& node, const ComponentType& type) {
    for (const auto& component : node.RawComponents()) {
        if (component->Type().Is(type)) return component.get();
    }
    return nullptr;
}

}  // namespace

void TemplateBuilder::Build(Node& root, const Outline& line) {
    Apply(root, line, 0);
    // Settings run in the order in which they were queued, so the last one for a field stands.
    // They must come before the binding by name, which skips the fields that `Bind` has noted in
    // `_given`.
    for (const Setting& setting : _settings) Bind(setting);
    for (const Added& added : _added) BindRestByName(added);
}

// A used template is applied to the same node first, so the fields and children of this line
// override it. The name on its root line is not read: the node keeps the name that it was created
// with.
void TemplateBuilder::Apply(Node& node, const Outline& line, int depth) {
    if (depth > kMaxDepth) line.Fail("templates nest too deeply; does one use itself?");
    if (line.words.size() != 2) line.Fail("expected one name after " + line.Word(0));
    // The bundle keeps a used template, and so the lines that we point into, alive.
    if (const auto used = line.Get<Asset<Template>>("use")) Apply(node, used->Root(), depth + 1);
    json::ForEachMember(*line.fields, [&](const std::string& name, const Json& value) {
        // Params go first, so one called "size" hides the node field of that name.
        if (name != "use" && !ApplyParam(node, name, value, line)) SetNodeField(node, name, value, line);
    });
    // Children follow the fields, so a `param` line below this one is not yet known to this line's
    // own fields. It serves lines applied to the node later, such as the one that uses this
    // template.
    for (const Outline& child : line.children) ApplyChild(node, child, depth + 1);
}

void TemplateBuilder::ApplyChild(Node& node, const Outline& child, int depth) {
    const std::string& kind = child.Word(0);
    if (kind == "node") return Apply(*Node::Create(child.Word(1), &node), child, depth);
    if (kind == "edit") return Apply(Locate(node, child.Word(1), child), child, depth);
    if (!child.children.empty()) child.Fail("only node and edit have lines below them");
    if (kind == "param") return _params[&node].push_back(&child);
    ApplyComponent(node, child);
}

// A bare name changes the node's component of that type, or adds one if there is none. "add" and a
// name make a new one regardless, which is why that form has two words.
void TemplateBuilder::ApplyComponent(Node& node, const Outline& line) {
    const bool another = line.Word(0) == "add";
    if (line.words.size() != (another ? 2u : 1u)) line.Fail("expected a component's name and its fields");
    const ComponentType& type = TypeNamed(line.words.back(), line);
    Component* component = another ? nullptr : ComponentOf(node, type);
    if (!component) {
        std::unique_ptr<Component> created = type.Create();
        // Reached only when the node has no match, so an abstract type may still name a component
        // that is already there.
        if (!created) line.Fail(line.words.back() + " is abstract");
        component = created.get();
        // The node owns the component from here on, and the raw pointers in the queues rely on
        // that.
        node.Attach(std::move(created));
        _added.push_back({component, &line});
    }
    json::ForEachMember(*line.fields, [&](const std::string& name, const Json& value) {
        _settings.push_back({component, name, &value, &line});
    });
}

// A param line holds a name, a path and a target. With "param title Label Text.value", the field
// "title" sets `value` of the `Text` on the node "Label". Several lines may share a name, and then
// one value goes to each of their targets. False means that the name is no param.
bool TemplateBuilder::ApplyParam(Node& node, const std::string& name, const Json& value, const Outline& line) {
    const auto params = _params.find(&node);
    if (params == _params.end()) return false;
    bool known = false;
    for (const Outline* param : params->second) {
        if (param->Word(1) != name) continue;
        known = true;
        Node& target = Locate(node, param->Word(2), *param);
        const std::vector<std::string> field = Split(param->Word(3), '.');
        if (field.size() == 1) {
            // Goes straight to the node's own fields, so a param cannot feed another param. A bad
            // value is blamed on the line that gave it, a bad target on the `param` line.
            SetNodeField(target, field[0], value, line);
            continue;
        }
        Component* component = ComponentOf(target, TypeNamed(field[0], *param));
        if (!component) param->Fail(fmt::format("{} has no {}", target.Name(), field[0]));
        // Queued behind the settings of the template that declares the param, and so overrides
        // them.
        _settings.push_back({component, field[1], &value, &line});
    }
    return known;
}

void TemplateBuilder::Bind(const Setting& setting) {
    Component& component = *setting.component;
    const Binding binding(component.GetNode());
    Blaming(*setting.line, setting.field, [&] {
        // Handled before the type's fields, so it works for any component and hides a field of the
        // same name.
        if (setting.field == "enabled") return component.SetEnabled(json::ToBool(*setting.value));
        const ComponentType::Field* field = component.Type().FindField(setting.field);
        // Thrown as a `JsonError` so that `Blaming` adds the line and the field.
        if (!field) throw JsonError(fmt::format("{} has no such field", component.Type().Name()));
        field->read(component, *setting.value);
        if (field->bindByName) _given.emplace_back(&component, field);
    });
}

void TemplateBuilder::BindRestByName(const Added& added) {
    // `OwnFields` lists one class at a time, so the walk up the bases is what reaches inherited
    // fields.
    for (const ComponentType* type = &added.component->Type(); type; type = type->Base()) {
        for (const ComponentType::Field& field : type->OwnFields()) {
            // Fields are compared by address, so `FindField` has to return the same objects that
            // `OwnFields` lists.
            if (!field.bindByName || std::ranges::count(_given, std::pair(added.component, &field))) continue;
            if (field.bindByName(*added.component, field.name)) continue;
            added.line->Fail(fmt::format("{} is not bound, and no suitable node below has that name", field.name));
        }
    }
}

}  // namespace nuvora
