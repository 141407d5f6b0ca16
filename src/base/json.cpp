/*
 * Wraps nlohmann's JSON in functions for parsing, lookup, checked conversion and writing, and
 * reads records through tables of fields. A failed conversion throws JsonError, and each record on
 * the way out puts its field name in front, so the message ends up with the whole path.
 * Strictness, the origin and the field path belong to the reading thread, while the range reporter
 * is shared by all threads. The scope objects swap one of these settings in and put the former one
 * back when they end, so they must end in reverse order.
 */
#include "base/json.h"

#include <fmt/format.h>
#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "base/json_peek.h"
#include "base/strings.h"

namespace nuvora {
namespace json {
namespace {

// Bounds both the full parse and the peek, since code that walks a tree by recursion, as dumping
// does, uses stack for each level.
constexpr int kMaxDepth = 100;
// Bytes of a value that an error or a report quotes.
constexpr size_t kQuotedLength = 40;

/// Starts true, so that it lies in initialised thread data: a lone zeroed one-byte thread variable can be placed just
/// outside the loaded segments, and then the loader cannot protect it and the program does not start.
thread_local bool lenient = true;
/// What is being read, and the path of fields within it.
thread_local std::string origin;
// Holds the names' pointers, not copies, so a field table must outlive the read that uses it.
// ReadFields pops what it pushes even when a read throws, so a failed read leaves nothing behind.
thread_local std::vector<const char*> fieldPath;
RangeReporter rangeReporter = nullptr;

// A list or object is named by its type only, which keeps whole trees out of messages; other
// values are quoted as JSON.
[[noreturn]] void Mismatch(const Json& value, std::string_view expected) {
    const std::string found = value.is_structured() ? value.type_name() : Dump(value).substr(0, kQuotedLength);
    throw JsonError(fmt::format("expected {}, found {}", expected, found));
}

// Accepts three forms. A list fills components in order, an object by their one-letter names, and
// a single value fills all of them. Components that the source lacks keep what they held: [1, 2]
// read into four changes x and y and leaves z and w.
void ReadComponents(const Json& value, std::span<float> components, std::string_view names) {
    if (value.is_array() && value.size() > components.size()) Mismatch(value, "fewer numbers");
    for (size_t i = 0; i < components.size(); ++i) {
        const Json* component = &value;
        if (value.is_array()) component = i < value.size() ? &value[i] : nullptr;
        if (value.is_object()) component = Member(value, names.substr(i, 1));
        if (component) FromJson(*component, components[i]);
    }
}

void WriteComponents(Json& target, std::span<const float> components, std::string_view names) {
    MakeObject(target);
    for (size_t i = 0; i < components.size(); ++i) SetFloat(AddMember(target, names.substr(i, 1)), components[i]);
}

/// Reads events until the outermost object's member of that name, and stops there.
class MemberPeek final : public nlohmann::json_sax<Json> {
public:
    // Keeps only a view of the key, which must outlive the search.
    explicit MemberPeek(std::string_view key) : _key(key) {}

    // Stays empty when the member is missing or is no switch, or when the text breaks off or is
    // malformed before it.
    std::optional<bool> found;

    // Returning false from a handler stops the parser. At the wanted key the value is noted, and
    // Other then ends the search.
    bool boolean(bool value) override {
        if (_atKey) found = value;
        return Other();
    }
    bool null() override { return Other(); }
    bool number_integer(number_integer_t) override { return Other(); }
    bool number_unsigned(number_unsigned_t) override { return Other(); }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool string(string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }
    bool start_object(std::size_t) override { return Open(); }
    bool end_object() override { return Close(); }
    // At depth zero this is a list as the outermost value, which has no members to find, so the
    // search ends at once.
    bool start_array(std::size_t) override { return _depth > 0 && Open(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // Only keys of the outermost object count, so {"a":{"k":true},"k":false} searched for k
        // gives false.
        _atKey = _depth == 1 && name == _key;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    /// A value that is no switch ends the search when it is the member's.
    bool Other() const { return !_atKey; }
    // A list or object under the wanted key ends the search, as does nesting beyond the limit.
    bool Open() { return !_atKey && ++_depth <= kMaxDepth; }
    // Closing the outermost object returns false, so text after it isn't read.
    bool Close() { return --_depth > 0; }

    std::string_view _key;
    int _depth = 0;
    bool _atKey = false;
};

}  // namespace

std::optional<bool> PeekBool(std::string_view text, std::string_view key) {
    MemberPeek peek(key);
    // The result is ignored because stopping early counts as a failure even when the member was
    // found. Errors later in the text therefore go unnoticed.
    Json::sax_parse(text, &peek);
    return peek.found;
}

Tree Parse(std::string_view text) {
    // Runs during parsing, so text that is nested too deeply is refused before its whole tree is
    // built.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return std::make_shared<Json>(Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        // Turns the library's exception into the one type that callers of this code handle.
        throw JsonError(error.what());
    }
}

Tree Make() { return std::make_shared<Json>(); }

std::string Dump(const Json& value, int indent) {
    // Invalid UTF-8 is replaced instead of throwing, which matters because error messages and
    // reports quote bad values through here.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool IsNull(const Json& value) { return value.is_null(); }
bool IsText(const Json& value) { return value.is_string(); }
bool IsList(const Json& value) { return value.is_array(); }
bool IsObject(const Json& value) { return value.is_object(); }

// Returns null both for a missing member and for a value that is no object, so callers need not
// test the type first. The pointer refers into the object and lasts no longer than the member.
const Json* Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, member] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return &member;
    }
    return nullptr;
}

// Walks the object itself, not a copy, so the visitor must not add or remove its members.
void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& visit) {
    if (!object.is_object()) Mismatch(object, "an object");
    for (const auto& [name, member] : object.get_ref<const Json::object_t&>()) visit(name, member);
}

size_t ListSize(const Json& list) {
    if (!list.is_array()) Mismatch(list, "a list");
    return list.size();
}

const Json& Item(const Json& list, size_t index) { return list.at(index); }

void MakeList(Json& value) { value = Json::array(); }
void MakeObject(Json& value) { value = Json::object(); }
// A null value becomes a list on the first call. Adding another item may move the earlier ones, so
// fill the returned item before adding the next.
Json& AddItem(Json& list) { return list.emplace_back(); }
Json& AddMember(Json& object, std::string_view key) { return object[std::string(key)]; }

bool ToBool(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    // Any number other than zero is true. Texts count only as "true" or "false" in any case, so
    // the text "1" is refused.
    if (value.is_number()) return value.get<double>() != 0;
    const std::string text = value.is_string() ? ToLower(ToText(value)) : "";
    if (text != "true" && text != "false") Mismatch(value, "true or false");
    return text == "true";
}

// Takes whole numbers, texts that hold one, and fractions, which are rounded. Whatever yields no
// number, null included, fails the same test as a number outside min to max, both of which are
// allowed.
int64_t ToInteger(const Json& value, int64_t min, int64_t max) {
    std::optional<int64_t> number;
    if (value.is_string()) {
        number = ParseInt64(ToText(value));
    } else if (value.is_number() && !value.is_number_float()) {
        // An unsigned value above INT64_MAX would turn negative in the conversion and might then
        // pass the range check.
        if (!value.is_number_unsigned() || value.get<uint64_t>() <= INT64_MAX) number = value.get<int64_t>();
    } else if (value.is_number() && std::abs(value.get<double>()) < 0x1p63) {
        // By default llrint rounds halves to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
        // bound tested above keeps out values that don't fit, and NaN too, since it compares
        // false.
        number = std::llrint(value.get<double>());
    }
    if (!number || *number < min || *number > max) Mismatch(value, "a whole number in range or a known name");
    return *number;
}

double ToReal(const Json& value) {
    if (value.is_number()) return value.get<double>();
    const auto number = value.is_string() ? ParseDouble(ToText(value)) : std::nullopt;
    if (!number) Mismatch(value, "a number");
    return *number;
}

// Scalars that are no text come out in their JSON spelling, so true gives "true" and null gives
// "null".
std::string ToText(const Json& value) {
    if (value.is_structured()) Mismatch(value, "a text");
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void SetBool(Json& target, bool value) { target = value; }
void SetInteger(Json& target, int64_t value) { target = value; }
void SetReal(Json& target, double value) { target = value; }
// Goes through the float's shortest text, so 0.1f is stored as 0.1. Widened directly it would be
// written as 0.10000000149011612.
void SetFloat(Json& target, float value) { target = ParseDouble(fmt::to_string(value)).value_or(0); }
void SetText(Json& target, std::string_view value) { target = value; }
void SetTree(Json& target, const Json& value) { target = value; }

void ReadVector(const Json& value, std::span<float> components) { ReadComponents(value, components, "xyzw"); }
void WriteVector(Json& target, std::span<const float> components) { WriteComponents(target, components, "xyzw"); }

// Walks the members of the JSON, not the table, so a field that the JSON doesn't mention keeps its
// value.
void ReadFields(const Json& object, std::span<const FieldSlot> fields) {
    ForEachMember(object, [&](const std::string& name, const Json& member) {
        const auto slot = std::ranges::find_if(fields, [&](const FieldSlot& field) { return name == field.name; });
        try {
            if (slot != fields.end()) {
                fieldPath.push_back(slot->name);
                try {
                    slot->read(member, slot->field);
                } catch (...) {
                    fieldPath.pop_back();
                    throw;
                }
                // Leaves the visitor for this member, so the test for unknown names below is
                // reached only without a slot.
                return fieldPath.pop_back();
            }
            // Unknown members are skipped unless a Strict object is alive on this thread.
            if (!lenient) throw JsonError("no such field");
        } catch (const JsonError& error) {
            // Each level adds its own name: a bad y inside pos reads "pos: y: expected a number,
            // found ...".
            throw JsonError(name + ": " + error.what());
        }
    });
}

// The name is thread-local, so the object must end on the thread that made it.
Origin::Origin(std::string name) : _before(std::exchange(origin, std::move(name))) {}
Origin::~Origin() { origin = std::move(_before); }

void SetRangeReporter(RangeReporter reporter) { rangeReporter = reporter; }

// Unlike SetRangeReporter, this holds only while the object lives. Passing null silences reports
// for that time.
ReportRangesTo::ReportRangesTo(RangeReporter reporter) : _before(std::exchange(rangeReporter, reporter)) {}
ReportRangesTo::~ReportRangesTo() { rangeReporter = _before; }

namespace {

/// Reports a value that was not taken: what is being read, the path of fields to it (or `field` outside a record), the
/// value, why it was not taken and what took its place.
void ReportNotTaken(const Json& value, std::string_view field, std::string_view why, std::string_view kept) {
    // Callers must have checked that a reporter is set. Field a holding field b gives the path
    // "a/b".
    std::string path;
    for (const char* name : fieldPath) path.append(path.empty() ? "" : "/").append(name);
    if (path.empty()) path = field;
    if (path.empty()) path = "a value";
    rangeReporter(fmt::format("{}: {} is {}, {}; {}", origin.empty() ? "a record" : origin, path,
                              Dump(value).substr(0, kQuotedLength), why, kept));
}

}  // namespace

// Only reports; keeping the default or dropping the value is up to the caller.
void ReportUnnamed(const Json& value, std::optional<int64_t> keptDefault) {
    if (!rangeReporter) return;
    ReportNotTaken(value, "", "which names nothing",
                   keptDefault ? fmt::format("kept the default {}", *keptDefault) : "dropped it");
}

// Both bounds belong to the range, and NaN fails both comparisons and so lies outside. The
// function changes nothing: it answers and reports, and the caller does the repair. A value that
// is no number throws instead of returning false.
bool IsInRange(const Json& value, const FieldRange& range, std::optional<double> keptDefault) {
    const double number = ToReal(value);
    if (number >= range.min && number <= range.max) return true;
    if (!rangeReporter) return false;
    std::string kept = keptDefault ? fmt::format("kept the default {}", *keptDefault) : "dropped it";
    // Names the nearer bound: 12 in a range of 0 to 10 is reported as held at 10. NaN has no
    // nearer bound, so it keeps the wording for a default or a drop.
    if (range.repair == OutOfRange::Clamp && !std::isnan(number))
        kept = fmt::format("held it at {}", number < range.min ? range.min : range.max);
    ReportNotTaken(value, range.field, fmt::format("outside {} to {}", range.min, range.max), kept);
    return false;
}

// Makes unknown fields an error on this thread until the object ends; nested ones restore what
// they found.
Strict::Strict() : _before(std::exchange(lenient, false)) {}
Strict::~Strict() { lenient = _before; }

}  // namespace json

void Codec<float>::Read(const Json& source, float& value) {
    const double number = json::ToReal(source);
    // 1e39 is an ordinary double but exceeds the largest float, about 3.4e38, so it is refused
    // rather than narrowed.
    if (std::abs(number) > std::numeric_limits<float>::max()) json::Mismatch(source, "a smaller number");
    value = static_cast<float>(number);
}

void Codec<Color>::Read(const Json& source, Color& value) {
    if (source.is_string()) {
        const auto color = Color::Parse(json::ToText(source));
        if (!color) json::Mismatch(source, "a colour");
        value = *color;
        return;
    }
    // Starts from the colour's present channels, so {"a": 0.5} changes only the alpha and [1, 0,
    // 0] leaves it alone. A single number sets all four, alpha included.
    float channels[] = {value.r, value.g, value.b, value.a};
    json::ReadComponents(source, channels, "rgba");
    value = {channels[0], channels[1], channels[2], channels[3]};
}

void Codec<Color>::Write(Json& target, const Color& value) {
    json::WriteComponents(target, std::array{value.r, value.g, value.b, value.a}, "rgba");
}

}  // namespace nuvora
