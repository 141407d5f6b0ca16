/// Turns a component's `NV_COMPONENT` list into its `ComponentType`. For .cpp files only; the classes behind its
/// `Ref` and `Asset` fields must be complete there.
#pragma once

#include "base/json.h"
#include "engine/assets/assets.h"
#include "engine/scene/binding.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"

/// Once for every class with `NV_COMPONENT`, abstract ones too, in the class's namespace.
#define NV_REGISTER(Name)                                                             \
    const ::nuvora::ComponentType& Name::NV_REGISTER_in_its_cpp_file_defines_this() { \
        static const auto& type = ::nuvora::registration::Describe<Name>(#Name);      \
        return type;                                                                  \
    }                                                                                 \
    [[maybe_unused]] static const auto& k##Name##Type = Name::StaticType();

namespace nuvora::registration {

// Tells `DescribeField` whether a field may stay without a node and still count as bound.
template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<OptionalRef<T>> = true;

// Gives the node itself or its first component that is a T, null when it has none. The pointer
// leaves as an `Object*`, so callers cast it back with the same T.
template <class T>
Object* Pick(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
        return &node;
    } else {
        return node.FindRaw<T>();
    }
}

// A null from `Below` overwrites the ref as well: it ends up empty and the result is false.
template <class T>
bool BindByName(Ref<T>& ref, Component& owner, std::string_view name) {
    ref = static_cast<T*>(Binding::Below(owner.GetNode(), name, Pick<T>));
    return static_cast<bool>(ref);
}

// The member pointer is a template argument, so the lambdas below need no captures. The component
// must really be a T, as `static_cast` does not check.
template <class T, auto Member>
auto& Access(Component& component) {
    return static_cast<T&>(component).*Member;
}

template <class T, auto Member>
ComponentType::Field DescribeField(std::string_view name) {
    using V = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    ComponentType::Field field{ComponentType::PublicName(name)};
    field.read = [](Component& c, const Json& value) { FromJson(value, Access<T, Member>(c)); };
    if constexpr (std::is_same_v<V, float> || std::is_same_v<V, Vec2> || std::is_same_v<V, Vec3> ||
                  std::is_same_v<V, Vec4> || std::is_same_v<V, Color>) {
        // The span points into the component itself: writes change the field, and it must not
        // outlive the component. Its length follows from the size, so a single float gives 4 / 4 =
        // 1.
        field.numbers = [](Component& c) {
            constexpr size_t kFloatSize = sizeof(float);
            return std::span(reinterpret_cast<float*>(&Access<T, Member>(c)), sizeof(V) / kFloatSize);
        };
    } else if constexpr (std::is_base_of_v<Handle, V>) {
        field.bindByName = [](Component& c, std::string_view node) {
            // The lookup stands first so that it also runs for an optional field, which then
            // reports true whatever was found.
            return BindByName(Access<T, Member>(c), c, node) || kIsOptional<V>;
        };
    }
    return field;
}

template <class T, class R, class Owner>
void Invoke(T& component, R (Owner::*method)(), const Json*) {
    (component.*method)();
}

template <class T, class R, class Owner, class Arg>
void Invoke(T& component, R (Owner::*method)(Arg), const Json* argument) {
    // Without an argument the method gets this value-initialised one, 0 for an int. A `const
    // std::string&` parameter becomes a local string that lasts for the call.
    std::remove_cvref_t<Arg> value{};
    if (argument) FromJson(*argument, value);
    (component.*method)(value);
}

template <class T>
const ComponentType& Describe(std::string_view name) {
    using namespace boost::describe;
    std::vector<ComponentType::Field> fields;
    std::vector<ComponentType::Method> methods;
    // Takes private members too, but not inherited ones: those belong to the type of
    // `BaseComponent`, which is obtained before this one is registered.
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_any_member>>([&]<class D>(D) {
        if constexpr (std::is_member_function_pointer_v<decltype(D::pointer)>) {
            methods.push_back(
                {D::name, [](Component& c, const Json* arg) { Invoke(static_cast<T&>(c), D::pointer, arg); }});
        } else {
            fields.push_back(DescribeField<T, D::pointer>(D::name));
        }
    });
    ComponentType::Factory factory = nullptr;
    // An abstract class cannot be constructed, so its factory stays null.
    if constexpr (std::is_default_constructible_v<T>) factory = [] { return std::unique_ptr<Component>(new T); };
    return ComponentType::Register(name, &T::BaseComponent::StaticType(), factory, std::move(fields),
                                   std::move(methods));
}

}  // namespace nuvora::registration

namespace nuvora {

/// In a template, a reference is the name of a node.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& source, Ref<T>& ref) {
        ref = static_cast<T*>(&Binding::Resolve(json::ToText(source), registration::Pick<T>));
    }
};

// Being optional changes nothing here, unlike in `bindByName`.
template <class T>
struct Codec<OptionalRef<T>> : Codec<Ref<T>> {};

}  // namespace nuvora
