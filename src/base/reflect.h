/// Declare once: a record lists its fields and an enum its names, and JSON, saves and templates follow from that.
///
///     struct Reward {
///         int kind = 0;
///         std::vector<int> counts;
///         NV_RECORD(Reward, kind, counts)
///     };
///
///     enum class Side { Left, Right };
///     NV_ENUM(Side, Left, Right)
#pragma once

#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <optional>
#include <string_view>

/// Inside the class; up to 52 fields, public or private. The field names are the serialised keys.
#define NV_RECORD(Name, ...) BOOST_DESCRIBE_CLASS(Name, (), (__VA_ARGS__), (), ())
/// The same for a record that adds to the fields of `Base`.
#define NV_DERIVED_RECORD(Name, Base, ...) BOOST_DESCRIBE_CLASS(Name, (Base), (__VA_ARGS__), (), ())
/// After the enum, in its namespace.
#define NV_ENUM(Name, ...) BOOST_DESCRIBE_ENUM(Name, __VA_ARGS__)
/// After an enum that is declared inside a class.
#define NV_NESTED_ENUM(Name, ...) BOOST_DESCRIBE_NESTED_ENUM(Name, __VA_ARGS__)

namespace nuvora {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

template <class T>
concept NamedEnum = boost::describe::has_describe_enumerators<T>::value;

/// Calls `visit(name, field)` for each field in order, those of the base first.
template <class T, class F>
void ForEachField(T& record, F&& visit) {
    using namespace boost::describe;
    using Fields = describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>;
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> found;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto entry) {
        if (name == entry.name) found = entry.value;
    });
    return found;
}

}  // namespace nuvora
