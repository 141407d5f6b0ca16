/*
 * Keeps a table of component classes by name and answers lookups of their fields and methods. A
 * base must be registered before its derived classes, since each copies its base's lineage.
 */
#include "engine/scene/component_type.h"

#include <cassert>
#include <unordered_map>

#include "engine/scene/component.h"

namespace nuvora {
namespace {

// Templates look a class up by name for every component line they instantiate.
std::unordered_map<std::string_view, ComponentType>& Registry() {
    // Built on first use and never freed, so it serves registrations during static start-up and
    // outlasts other statics.
    static auto& types = *new std::unordered_map<std::string_view, ComponentType>;
    return types;
}

}  // namespace

const ComponentType& ComponentType::Register(std::string_view name, const ComponentType* base, Factory factory,
                                             std::vector<Field> fields, std::vector<Method> methods) {
    assert(!Registry().contains(name) && "two components share a name");
    // References into an unordered_map survive rehashing, so the pointers kept in `_base` and
    // `_lineage` stay good. The key is only a view, so the name's characters must live as long.
    ComponentType& type = Registry()[name];
    type._name = name;
    type._base = base;
    type._lineage = base ? base->_lineage : std::vector<const ComponentType*>();
    type._lineage.push_back(&type);
    type._factory = factory;
    type._fields = std::move(fields);
    type._methods = std::move(methods);
    return type;
}

const ComponentType* ComponentType::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

std::string_view ComponentType::PublicName(std::string_view member) {
    if (member.starts_with("m_")) return member.substr(2);
    return member.starts_with('_') ? member.substr(1) : member;
}

std::unique_ptr<Component> ComponentType::Create() const { return _factory ? _factory() : nullptr; }

const ComponentType::Field* ComponentType::FindField(std::string_view name) const {
    for (const Field& field : _fields) {
        // "_title" and "title" ask for the same field, and a class's own field hides a base's of
        // that name.
        if (field.name == PublicName(name)) return &field;
    }
    return _base ? _base->FindField(name) : nullptr;
}

const ComponentType::Method* ComponentType::FindMethod(std::string_view name) const {
    for (const Method& method : _methods) {
        if (method.name == name) return &method;
    }
    return _base ? _base->FindMethod(name) : nullptr;
}

}  // namespace nuvora
