/// Declare once: a record lists its fields and an enum its names, and JSON, saves and templates follow from that.
///
///     struct Reward {
///         int kind = 0;
///         std::vector<int> counts;
///         NV_RECORD(Reward, kind, counts)
///     };
///
/// A number that comes from outside is held to the values that make sense for its field, declared beside the list:
///
///         NV_RANGES({"kind", 0, 20}, {"counts", 0, kMostCount, OutOfRange::Clamp})
///
///     enum class Side { Left, Right };
///     NV_ENUM(Side, Left, Right)
#pragma once

#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <iterator>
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

/// What a number beyond its field's range becomes when it is read.
enum class OutOfRange { Default, Clamp };

/// The values that a numeric field, or each number of a list field, may take. Reading reports a number beyond them and
/// keeps the field's default in its place, or the nearest end, so that no arithmetic ever sees it.
struct FieldRange {
    std::string_view field;
    double min;
    double max;
    OutOfRange repair = OutOfRange::Default;
};

/// The last second of the year 9999 in UTC seconds, beyond which no moment from outside means anything.
inline constexpr double kLatestTime = 253402300799;

/// A year in seconds: the longest that a delay of the game's own tuning may last, since no run lasts as long.
inline constexpr double kLongestDelay = 365.0 * 24 * 60 * 60;

/// Inside the class, after its field list. A derived record declares the ranges of its base's fields again.
#define NV_RANGES(...) static constexpr ::nuvora::FieldRange kFieldRanges[] = {__VA_ARGS__};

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

/// Calls `visit.template operator()<Field>()` with each field's descriptor, as `ForEachField` does with the fields.
template <class T, class F>
constexpr void ForEachFieldDescriptor(F&& visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<T, mod_any_access | mod_inherited>>(
        [&]<class Field>(Field) { visit.template operator()<Field>(); });
}

/// Where the range declared for the field of that name stands among the record's ranges, or -1.
template <class T>
constexpr int RangeIndexOf(std::string_view field) {
    if constexpr (requires { T::kFieldRanges; }) {
        for (int i = 0; i < static_cast<int>(std::size(T::kFieldRanges)); ++i) {
            if (T::kFieldRanges[i].field == field) return i;
        }
    }
    return -1;
}

/// The range at that place among the record's ranges; nothing for a record without any.
template <class T>
constexpr FieldRange RangeAt(int index) {
    if constexpr (requires { T::kFieldRanges; }) {
        return T::kFieldRanges[index];
    } else {
        return {};
    }
}

/// Whether each declared range names a field of the record, and holds no more than it.
template <class T>
consteval bool RangesFitFields() {
    bool fit = true;
    if constexpr (requires { T::kFieldRanges; }) {
        for (const FieldRange& range : T::kFieldRanges) {
            bool named = false;
            ForEachFieldDescriptor<T>([&]<class Field>() { named = named || range.field == Field::name; });
            fit = fit && named && range.min <= range.max;
        }
    }
    return fit;
}

/// Empty for a value without a name.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return boost::describe::enum_to_string(value, "");
}

/// The named values, in the order of their declaration.
template <NamedEnum E>
constexpr auto Enumerators() {
    using Entries = boost::describe::describe_enumerators<E>;
    std::array<E, boost::mp11::mp_size<Entries>::value> values{};
    size_t i = 0;
    boost::mp11::mp_for_each<Entries>([&](auto entry) { values[i++] = entry.value; });
    return values;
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
