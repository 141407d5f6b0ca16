/// JSON to and from records, enums, numbers, texts, lists, maps, optionals and shared pointers. None of this needs
/// <nlohmann/json.hpp>, which is slow to compile: include that only in a .cpp file that works on a free-form tree.
///
/// Reading is forgiving in the ways that stored and remote data need: a missing member keeps the field's default, so
/// does null (which empties an optional or pointer), an unknown member is passed over, and a number may be quoted.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"
#include "base/reflect.h"

namespace nuvora {

using Json = nlohmann::ordered_json;

/// The text is not JSON, or a value does not fit its field.
struct JsonError final : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Tree operations that work on the incomplete type.
namespace json {

using Tree = std::shared_ptr<Json>;

/// Throws `JsonError`, also for nesting deep enough to threaten the stack.
Tree Parse(std::string_view text);
/// A new null.
Tree Make();
/// On one line unless an indent is given. Malformed UTF-8 is replaced.
std::string Dump(const Json& value, int indent = -1);

bool IsNull(const Json& value);
bool IsText(const Json& value);
bool IsList(const Json& value);
bool IsObject(const Json& value);
/// Null when there is no such member, or `object` is no object.
const Json* Member(const Json& object, std::string_view key);
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit);
size_t ListSize(const Json& list);
const Json& Item(const Json& list, size_t index);

void MakeList(Json& value);
void MakeObject(Json& value);
Json& AddItem(Json& list);
Json& AddMember(Json& object, std::string_view key);

bool ToBool(const Json& value);
int64_t ToInteger(const Json& value, int64_t min, int64_t max);
double ToReal(const Json& value);
/// A number or switch reads as its own text.
std::string ToText(const Json& value);

void SetBool(Json& target, bool value);
void SetInteger(Json& target, int64_t value);
void SetReal(Json& target, double value);
/// Writes the shortest decimal that reads back as the same float.
void SetFloat(Json& target, float value);
void SetText(Json& target, std::string_view value);
void SetTree(Json& target, const Json& value);

/// Reads {"x": .., "y": ..} or [x, y] (components left out stay), or one number for all.
void ReadVector(const Json& value, std::span<float> components);
void WriteVector(Json& target, std::span<const float> components);

/// Names what is being read, a file or a record of the save, in reports of numbers beyond their ranges while it
/// exists on this thread.
class Origin final {
public:
    explicit Origin(std::string name);
    ~Origin();
    Origin(const Origin&) = delete;

private:
    std::string _before;
};

/// Where reports of numbers beyond their ranges go. The log sets it; before that they go nowhere.
using RangeReporter = void (*)(const std::string& message);
void SetRangeReporter(RangeReporter reporter);

/// Sends the reports to `reporter` for as long as it lives, and then back to where they went before: for a reader of
/// them, such as a test, that must leave the log its reports.
class ReportRangesTo final {
public:
    explicit ReportRangesTo(RangeReporter reporter);
    ~ReportRangesTo();
    ReportRangesTo(const ReportRangesTo&) = delete;
    ReportRangesTo& operator=(const ReportRangesTo&) = delete;

private:
    RangeReporter _before;
};

/// Reports a number that names no value of its enum, as one beyond its range is, with what takes its place:
/// `keptDefault`, or nothing for an item of a list or a key of a map.
void ReportUnnamed(const Json& value, std::optional<int64_t> keptDefault);

/// Whether the number lies in the range; otherwise it is reported, with the origin, the field and what takes its place
/// (the nearest end for a range that clamps, otherwise `keptDefault`, or nothing for an item of a list). Throws
/// `JsonError` for what is no number.
bool IsInRange(const Json& value, const FieldRange& range, std::optional<double> keptDefault);

/// One field of a record, without its type, so that the loop over fields is compiled once.
struct FieldSlot {
    const char* name;
    void* field;
    void (*read)(const Json&, void*);
};
void ReadFields(const Json& object, std::span<const FieldSlot> fields);

/// While one exists on this thread, an unknown member is an error. Our own content is read like that.
class Strict final {
public:
    Strict();
    ~Strict();
    Strict(const Strict&) = delete;

private:
    bool _before;
};

}  // namespace json

/// Specialise this, with static `Read` and `Write`, for a type with a form of its own.
template <class T>
struct Codec;

template <class T>
void FromJson(const Json& source, T& value) {
    if (!json::IsNull(source)) {
        Codec<T>::Read(source, value);
    } else if constexpr (requires { value.reset(); }) {
        value.reset();
    }
}

template <class T>
void ToJson(Json& target, const T& value) {
    Codec<T>::Write(target, value);
}

/// Throws `JsonError`.
template <class T>
T ParseJson(std::string_view text) {
    T value{};
    FromJson(*json::Parse(text), value);
    return value;
}

template <class T>
std::optional<T> TryParseJson(std::string_view text) {
    try {
        return ParseJson<T>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

template <class T>
std::string ToJsonText(const T& value, int indent = -1) {
    const json::Tree tree = json::Make();
    ToJson(*tree, value);
    return json::Dump(*tree, indent);
}

/// A copy that shares nothing with the original, not even what it holds by `shared_ptr`.
template <class T>
T DeepCopy(const T& value) {
    const json::Tree tree = json::Make();
    ToJson(*tree, value);
    T copy{};
    FromJson(*tree, copy);
    return copy;
}

template <>
struct Codec<bool> {
    static void Read(const Json& source, bool& value) { value = json::ToBool(source); }
    static void Write(Json& target, bool value) { json::SetBool(target, value); }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Json& source, T& value) {
        constexpr auto kMax = static_cast<int64_t>(std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX));
        value = static_cast<T>(json::ToInteger(source, std::numeric_limits<T>::min(), kMax));
    }
    static void Write(Json& target, T value) { json::SetInteger(target, static_cast<int64_t>(value)); }
};

template <>
struct Codec<float> {
    static void Read(const Json& source, float& value);
    static void Write(Json& target, float value) { json::SetFloat(target, value); }
};

template <>
struct Codec<double> {
    static void Read(const Json& source, double& value) { value = json::ToReal(source); }
    static void Write(Json& target, double value) { json::SetReal(target, value); }
};

template <>
struct Codec<std::string> {
    static void Read(const Json& source, std::string& value) { value = json::ToText(source); }
    static void Write(Json& target, const std::string& value) { json::SetText(target, value); }
};

/// A free-form member of a record.
template <>
struct Codec<Json> {
    static void Read(const Json& source, Json& value) { json::SetTree(value, source); }
    static void Write(Json& target, const Json& value) { json::SetTree(target, value); }
};

template <>
struct Codec<json::Tree> {
    static void Read(const Json& source, json::Tree& value) { json::SetTree(*(value = json::Make()), source); }
    static void Write(Json& target, const json::Tree& value) {
        if (value) json::SetTree(target, *value);
    }
};

/// Reads "#RRGGBBAA" and the like, {"r": ..} or [r, g, b, a].
template <>
struct Codec<Color> {
    static void Read(const Json& source, Color& value);
    static void Write(Json& target, const Color& value);
};

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
    static void Read(const Json& source, glm::vec<N, float>& value) { json::ReadVector(source, {&value.x, N}); }
    static void Write(Json& target, const glm::vec<N, float>& value) { json::WriteVector(target, {&value.x, N}); }
};

/// Written as a number; read from a number or a name. A number that names none of a named enum's values comes from a
/// newer or damaged file: it is reported, and the value stays as it was, the field's default.
template <class E>
requires std::is_enum_v<E>
struct Codec<E> {
    static void Read(const Json& source, E& value) { ReadKnown(source, value, false); }
    static void Write(Json& target, E value) { json::SetInteger(target, static_cast<int64_t>(value)); }

    /// False when the value stays as it was; an item of a list or a key of a map is then reported as dropped.
    static bool ReadKnown(const Json& source, E& value, bool isItem) {
        if constexpr (NamedEnum<E>) {
            if (const auto named = json::IsText(source) ? ParseEnum<E>(json::ToText(source)) : std::nullopt) {
                value = *named;
                return true;
            }
            static constexpr auto kNamed = Enumerators<E>();
            const double number = json::ToReal(source);
            const auto known = std::ranges::find_if(kNamed, [number](E entry) {
                return static_cast<double>(static_cast<std::underlying_type_t<E>>(entry)) == number;
            });
            if (known == kNamed.end()) {
                const auto kept = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value));
                json::ReportUnnamed(source, isItem ? std::nullopt : std::optional(kept));
                return false;
            }
            value = *known;
        } else {
            std::underlying_type_t<E> number{};
            FromJson(source, number);
            value = static_cast<E>(number);
        }
        return true;
    }
};

/// A type of which only some values are known, such as a named enum's, whose `Codec` tells whether it read one.
template <class T>
concept KnownValues = requires(const Json& source, T& value) {
    { Codec<T>::ReadKnown(source, value, true) } -> std::same_as<bool>;
};

namespace json {

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Reads a number into `value` if it lies in the range or the range clamps it; false when it keeps its default.
template <Number N>
bool ReadInRange(const Json& source, N& value, const FieldRange& range, bool isItem = false) {
    if (IsInRange(source, range, isItem ? std::nullopt : std::optional(static_cast<double>(value)))) {
        FromJson(source, value);
        return true;
    }
    const double number = ToReal(source);
    if (range.repair == OutOfRange::Default || std::isnan(number)) return false;
    value = static_cast<N>(number < range.min ? range.min : range.max);
    return true;
}

/// A field with a declared range: a number, an optional one, or a list, set or map of them. Out of a list or map, a
/// number beyond the range is dropped unless the range clamps it.
template <class F>
void ReadRanged(const Json& source, F& field, const FieldRange& range) {
    if constexpr (requires { field.reset(); }) {
        if (IsNull(source)) return field.reset();
    } else if (IsNull(source)) {
        return;
    }
    if constexpr (Number<F>) {
        ReadInRange(source, field, range);
    } else if constexpr (requires { field.value_or(0); }) {
        static_assert(Number<typename F::value_type>, "a range is for numbers");
        typename F::value_type number = field.value_or(0);
        if (ReadInRange(source, number, range)) field = number;
    } else if constexpr (requires { typename F::mapped_type; }) {
        static_assert(Number<typename F::mapped_type>, "a range is for numbers");
        field.clear();
        const Tree name = Make();
        ForEachMember(source, [&](const std::string& text, const Json& member) {
            typename F::key_type key{};
            SetText(*name, text);
            if constexpr (KnownValues<typename F::key_type>) {
                if (!Codec<typename F::key_type>::ReadKnown(*name, key, true)) return;
            } else {
                FromJson(*name, key);
            }
            if (typename F::mapped_type number{}; !IsNull(member) && ReadInRange(member, number, range, true))
                field[key] = number;
        });
    } else {
        static_assert(Number<typename F::value_type>, "a range is for numbers");
        field.clear();
        for (size_t i = 0; i < ListSize(source); ++i) {
            const Json& item = Item(source, i);
            if (typename F::value_type number{}; !IsNull(item) && ReadInRange(item, number, range, true))
                field.insert(field.end(), number);
        }
    }
}

}  // namespace json

template <Record T>
struct Codec<T> {
    static_assert(RangesFitFields<T>(), "each range names a field of the record");

    static void Read(const Json& source, T& record) {
        std::vector<json::FieldSlot> slots;
        ForEachFieldDescriptor<T>([&]<class Field>() {
            auto& field = record.*Field::pointer;
            using F = std::remove_cvref_t<decltype(field)>;
            constexpr int kRange = RangeIndexOf<T>(Field::name);
            if constexpr (kRange >= 0) {
                slots.push_back({Field::name, &field, [](const Json& from, void* to) {
                                     json::ReadRanged(from, *static_cast<F*>(to), RangeAt<T>(kRange));
                                 }});
            } else {
                slots.push_back(
                    {Field::name, &field, [](const Json& from, void* to) { FromJson(from, *static_cast<F*>(to)); }});
            }
        });
        json::ReadFields(source, slots);
    }
    static void Write(Json& target, const T& record) {
        json::MakeObject(target);
        ForEachField(record,
                     [&](const char* name, const auto& field) { ToJson(json::AddMember(target, name), field); });
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Json& source, std::optional<T>& value) { FromJson(source, value.emplace(T{})); }
    static void Write(Json& target, const std::optional<T>& value) {
        if (value) ToJson(target, *value);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Json& source, std::shared_ptr<T>& value) {
        FromJson(source, *(value = std::make_shared<T>()));
    }
    static void Write(Json& target, const std::shared_ptr<T>& value) {
        if (value) ToJson(target, *value);
    }
};

/// Vectors and sets. Null items are dropped, so that a list of pointers never holds an empty one.
template <class T>
requires requires(T list, typename T::value_type item) {
    list.insert(list.end(), item);
} &&(!requires { typename T::mapped_type; }) struct Codec<T> {
    static void Read(const Json& source, T& list) {
        const size_t size = json::ListSize(source);
        list.clear();
        for (size_t i = 0; i < size; ++i) {
            if (json::IsNull(json::Item(source, i))) continue;
            typename T::value_type item{};
            if constexpr (KnownValues<typename T::value_type>) {
                if (!Codec<typename T::value_type>::ReadKnown(json::Item(source, i), item, true)) continue;
            } else {
                FromJson(json::Item(source, i), item);
            }
            list.insert(list.end(), std::move(item));
        }
    }
    static void Write(Json& target, const T& list) {
        json::MakeList(target);
        for (const typename T::value_type& item : list) ToJson(json::AddItem(target), item);
    }
};

template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Json& source, std::array<T, N>& list) {
        if (json::ListSize(source) != N) throw JsonError("expected a list of " + std::to_string(N));
        for (size_t i = 0; i < N; ++i) FromJson(json::Item(source, i), list[i]);
    }
    static void Write(Json& target, const std::array<T, N>& list) {
        json::MakeList(target);
        for (const T& item : list) ToJson(json::AddItem(target), item);
    }
};

/// Maps, as objects. Keys are texts, integers or enums.
template <class T>
requires requires { typename T::mapped_type; }
struct Codec<T> {
    static void Read(const Json& source, T& map) {
        map.clear();
        const json::Tree name = json::Make();
        json::ForEachMember(source, [&](const std::string& text, const Json& member) {
            typename T::key_type key{};
            json::SetText(*name, text);
            if constexpr (KnownValues<typename T::key_type>) {
                if (!Codec<typename T::key_type>::ReadKnown(*name, key, true)) return;
            } else {
                FromJson(*name, key);
            }
            FromJson(member, map[key]);
        });
    }
    static void Write(Json& target, const T& map) {
        json::MakeObject(target);
        const json::Tree name = json::Make();
        for (const auto& [key, value] : map) {
            ToJson(*name, key);
            ToJson(json::AddMember(target, json::ToText(*name)), value);
        }
    }
};

}  // namespace nuvora
