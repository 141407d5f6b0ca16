/// What content knows of a component class: its name, how to make one, and its listed fields and methods.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/json.h"

namespace nuvora {

class Component;

class ComponentType final {
public:
    struct Field {
        std::string_view name;
        /// Throws `JsonError`.
        void (*read)(Component&, const Json&) = nullptr;
        /// The floats of a float, vector or colour, which animations key; null for other fields.
        std::span<float> (*numbers)(Component&) = nullptr;
        /// For a `Ref`: binds it to the descendant named like the field, and tells whether all is well.
        bool (*bindByName)(Component&, std::string_view) = nullptr;
    };

    struct Method {
        std::string_view name;
        /// The argument is null when there is none.
        void (*call)(Component&, const Json*) = nullptr;
    };

    using Factory = std::unique_ptr<Component> (*)();

    static const ComponentType& Register(std::string_view name, const ComponentType* base, Factory factory,
                                         std::vector<Field> fields, std::vector<Method> methods);
    /// Null for an unknown name.
    static const ComponentType* Named(std::string_view name);
    /// The name that content uses for a field: without a leading "_" or "m_".
    static std::string_view PublicName(std::string_view member);

    std::string_view Name() const { return _name; }
    const ComponentType* Base() const { return _base; }
    /// Asked for every component on screen, every frame.
    bool Is(const ComponentType& other) const {
        const std::size_t depth = other._lineage.size();
        return depth > 0 && depth <= _lineage.size() && _lineage[depth - 1] == &other;
    }
    /// Null for an abstract class.
    std::unique_ptr<Component> Create() const;

    /// Those that this class adds to its base's.
    std::span<const Field> OwnFields() const { return _fields; }
    /// These two look in the bases too, and give null for an unknown name.
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

private:
    std::string_view _name;
    const ComponentType* _base = nullptr;
    /// From the root class down to this one.
    std::vector<const ComponentType*> _lineage;
    Factory _factory = nullptr;
    std::vector<Field> _fields;
    std::vector<Method> _methods;
};

}  // namespace nuvora
