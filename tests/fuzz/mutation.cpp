#include "fuzz/mutation.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/strings.h"
#include "platform/random.h"

namespace nuvora {
namespace {

using Pointer = Json::json_pointer;

constexpr int kMostEdits = 10;
constexpr int kLongestCut = 40;

constexpr const char* kIntegers[] = {"0",  "0",   "1",    "-1",      "-1",         "2",          "3",          "7",
                                     "20", "100", "-100", "1000000", "2147483647", "2147483647", "-2147483648"};
constexpr const char* kWideIntegers[] = {"9223372036854775807", "-9223372036854775808", "4294967296", "99999999999999"};
constexpr const char* kReals[] = {"0", "-1", "1e-30", "0.001", "999", "-999", "1e9", "3e38", "-3e38"};
/// The ends of every numeric type that a field may be read into, and the nearest values past them.
constexpr const char* kIntegerEdges[] = {"0",
                                         "-1",
                                         "1",
                                         "127",
                                         "-128",
                                         "255",
                                         "32767",
                                         "-32768",
                                         "65535",
                                         "2147483647",
                                         "-2147483648",
                                         "2147483648",
                                         "-2147483649",
                                         "4294967295",
                                         "9223372036854775807",
                                         "-9223372036854775808",
                                         "18446744073709551615",
                                         "\"9223372036854775807\""};
constexpr const char* kRealEdges[] = {"3.4028234663852886e38",
                                      "-3.4028234663852886e38",
                                      "3.5e38",
                                      "1.401298464324817e-45",
                                      "1.7976931348623157e308",
                                      "-1.7976931348623157e308",
                                      "-0.0",
                                      "16777217",
                                      "\"nan\"",
                                      "\"inf\"",
                                      "\"-inf\"",
                                      "2147483648.5"};
constexpr size_t kEdgeTurns = std::size(kIntegerEdges) + std::size(kRealEdges);
constexpr const char* kStrangers[] = {"null",     "",     "",       "[]",    "{}",   "true",
                                      "\"text\"", "[{}]", "[null]", "1e300", "[[0]]"};
constexpr const char* kTexts[] = {"",
                                  " ",
                                  "../../escaped",
                                  "..",
                                  "/",
                                  "a/b",
                                  "{",
                                  "{0}{1}{9}",
                                  "{0:>999999999}",
                                  "%s%n",
                                  "<color=#",
                                  "<sprite=99999999999>",
                                  "<sprite=7>",
                                  "<b></color>",
                                  "nan",
                                  "inf",
                                  "-1",
                                  "0",
                                  "1;",
                                  ";|;",
                                  ",",
                                  "\"",
                                  "\n",
                                  "\r\n",
                                  "\\n",
                                  "file:///etc/passwd"};

template <class List>
const auto& Pick(const List& list, RandomGenerator& dice) {
    return *std::next(std::begin(list), dice.Next(static_cast<int>(std::size(list))));
}

bool OneIn(int count, RandomGenerator& dice) { return dice.Next(count) == 0; }

std::string Noise(RandomGenerator& dice) {
    std::u32string noise(dice.Next(1, 5), 0);
    for (char32_t& byte : noise) byte = dice.Next(256);
    return EncodeUtf8(noise);
}

/// Tables are numbers between separators, and a new number gets further in them than noise does.
Edit EditOfBytes(const std::string& document, RandomGenerator& dice) {
    constexpr const char* kDigits = "0123456789";
    const int offset = dice.Next(static_cast<int>(document.size()));
    const size_t digit = document.find_first_of(kDigits, offset);
    if (digit != std::string::npos && OneIn(2, dice)) {
        const size_t end = std::min(document.find_first_not_of(kDigits, digit), document.size());
        return {"", static_cast<int>(digit), static_cast<int>(end - digit), Pick(kIntegers, dice)};
    }
    if (OneIn(8, dice)) return {"", offset, static_cast<int>(document.size()), ""};
    if (OneIn(3, dice)) return {"", offset, dice.Next(kLongestCut), Pick(kTexts, dice)};
    const std::string noise = Noise(dice);
    return {"", offset, static_cast<int>(DecodeUtf8(noise).size()), noise};
}

/// The places of a tree by the name of their field, so that a rare field is edited as often as a common one.
using Places = std::map<std::string, std::vector<Pointer>>;

void Survey(const Json& value, const Pointer& at, const std::string& field, Places& places) {
    if (!at.empty()) places[field].push_back(at);
    if (!value.is_structured()) return;
    for (const auto& item : value.items())
        Survey(item.value(), at / item.key(), field + "/" + (value.is_array() ? "" : item.key()), places);
}

std::string OtherList(Json list, RandomGenerator& dice) {
    if (list.empty()) return fmt::format("[{}]", OneIn(2, dice) ? "{}" : Pick(kIntegers, dice));
    const Json item = Pick(list, dice);
    if (OneIn(3, dice)) return OneIn(2, dice) ? "[]" : json::Dump(Json::array({item}));
    if (OneIn(2, dice)) {
        dice.Shuffle(list);
    } else {
        list.insert(list.end(), dice.Next(1, 12), item);
    }
    return json::Dump(list);
}

std::string OtherInteger(int64_t value, RandomGenerator& dice) {
    const bool isWide = value > INT32_MAX / 2 || value == -1;
    if (isWide && OneIn(2, dice)) return Pick(kWideIntegers, dice);
    if (!isWide && OneIn(4, dice)) return std::to_string(value + dice.Next(-3, 4));
    return Pick(kIntegers, dice);
}

std::string OtherValue(const Json& value, RandomGenerator& dice) {
    if (value.is_boolean()) return value.get<bool>() ? "false" : "true";
    if (value.is_number_float()) return Pick(kReals, dice);
    if (value.is_number()) return OtherInteger(value.get<int64_t>(), dice);
    if (value.is_string()) return json::Dump(OneIn(8, dice) ? std::string(1000, 'W') : Pick(kTexts, dice));
    if (value.is_array()) return OtherList(value, dice);
    return OneIn(2, dice) ? "{}" : "";
}

bool IsNumeric(const Json& value) {
    return value.is_number() || (value.is_string() && !value.get<std::string>().empty() &&
                                 ParseDouble(value.get<std::string>()).has_value());
}

std::string EdgeValue(RandomGenerator& dice) {
    return OneIn(4, dice) ? Pick(kRealEdges, dice) : Pick(kIntegerEdges, dice);
}

/// Hands out the ends of the numeric types to the numbers that a sweep passes, one after another.
class EdgeDealer final {
public:
    /// To a share of them, drawn afresh for the case, each an end at random.
    EdgeDealer(double share, RandomGenerator& dice) : _share(share), _dice(&dice) {}
    /// To every one of them, the k-th the (turn + k)-th end, so that as many turns as there are ends give each number
    /// every end.
    explicit EdgeDealer(size_t turn) : _next(turn) {}

    /// Nothing for a number that the sweep passes over. A table's numbers get whole numbers only.
    std::optional<std::string> Deal(bool isTable) {
        if (!_dice) {
            const size_t at = _next++;
            return isTable ? kIntegerEdges[at % std::size(kIntegerEdges)] : DealtInTurn(at);
        }
        if (_dice->NextDouble() >= _share) return std::nullopt;
        return isTable ? Pick(kIntegerEdges, *_dice) : EdgeValue(*_dice);
    }

private:
    static std::string DealtInTurn(size_t at) {
        at %= kEdgeTurns;
        return at < std::size(kIntegerEdges) ? kIntegerEdges[at] : kRealEdges[at - std::size(kIntegerEdges)];
    }

    double _share = 1;
    RandomGenerator* _dice = nullptr;
    size_t _next = 0;
};

/// Whether a text is numbers between separators, as "80,2,50" or "12;0" are, which the game splits and reads.
bool IsPackedNumbers(std::string_view text) {
    return text.find_first_of("0123456789") != text.npos && text.find_first_of(",;|") != text.npos &&
           text.find_first_not_of("0123456789-., ;|") == text.npos;
}

/// The ends of the numeric types in the numbers that a text holds: those of a document in it, as a robot's settings
/// are held in the events' configuration, and again in such a document's texts, or those between its separators.
/// Nothing unless one of them changed.
std::optional<std::string> EdgesOfText(const std::string& text, EdgeDealer& dealer) {
    bool changed = false;
    Json held = Json::parse(text, nullptr, false);
    if (held.is_structured()) {
        const std::function<void(Json&)> sweep = [&](Json& value) {
            if (value.is_structured()) {
                for (auto& item : value.items()) sweep(item.value());
            } else if (IsNumeric(value)) {
                if (auto edge = dealer.Deal(false)) {
                    value = Json::parse(*edge);
                    changed = true;
                }
            } else if (value.is_string()) {
                if (auto inner = EdgesOfText(value.get<std::string>(), dealer)) {
                    value = std::move(*inner);
                    changed = true;
                }
            }
        };
        sweep(held);
        return changed ? std::optional(json::Dump(held)) : std::nullopt;
    }
    if (!IsPackedNumbers(text)) return std::nullopt;
    std::string packed = text;
    for (size_t digit = packed.find_first_of("0123456789"); digit != std::string::npos;) {
        const size_t end = std::min(packed.find_first_not_of("0123456789", digit), packed.size());
        const std::optional<std::string> edge = dealer.Deal(true);
        if (edge) packed.replace(digit, end - digit, *edge);
        changed = changed || edge.has_value();
        digit = packed.find_first_of("0123456789", edge ? digit + edge->size() : end);
    }
    return changed ? std::optional(packed) : std::nullopt;
}

/// Puts the ends of the numeric types into the numeric places of the document that the dealer gives them to.
Edits EdgesOfTree(const Json& tree, const Places& places, EdgeDealer& dealer) {
    Edits edits;
    for (const auto& [field, fellows] : places) {
        for (const Pointer& at : fellows) {
            if (IsNumeric(tree[at])) {
                if (auto edge = dealer.Deal(false)) edits.push_back({.at = at.to_string(), .put = std::move(*edge)});
            } else if (!tree[at].is_string()) {
                continue;
            } else if (auto text = EdgesOfText(tree[at].get<std::string>(), dealer)) {
                edits.push_back({.at = at.to_string(), .put = json::Dump(Json(std::move(*text)))});
            }
        }
    }
    return edits;
}

/// The same for the numbers of a table, from the last, so that each edit's place is still where it was found.
Edits EdgesOfBytes(const std::string& document, EdgeDealer& dealer) {
    constexpr const char* kDigits = "0123456789";
    Edits edits;
    for (size_t digit = document.find_first_of(kDigits); digit != std::string::npos;) {
        const size_t end = std::min(document.find_first_not_of(kDigits, digit), document.size());
        if (auto edge = dealer.Deal(true))
            edits.push_back({"", static_cast<int>(digit), static_cast<int>(end - digit), std::move(*edge)});
        digit = document.find_first_of(kDigits, end);
    }
    std::ranges::reverse(edits);
    return edits;
}

Edits EditsOfTree(const Json& tree, const Places& places, RandomGenerator& dice) {
    Edits edits(dice.Next(1, kMostEdits + 1));
    for (Edit& edit : edits) {
        const std::vector<Pointer>& fellows = Pick(places, dice).second;
        const Pointer& at = Pick(fellows, dice);
        // A fellow's value makes duplicate ids, and links that lead in circles.
        const bool borrows = fellows.size() > 1 && OneIn(5, dice);
        edit = {.at = at.to_string(),
                .put = borrows ? json::Dump(tree[Pick(fellows, dice)]) : OtherValue(tree[at], dice)};
    }
    if (OneIn(5, dice)) edits.back().put = Pick(kStrangers, dice);
    return edits;
}

/// An edit whose place is missing or whose value is not JSON leaves the tree as it was.
bool ApplyToTree(const Edit& edit, Json& tree) try {
    Json change = {{"op", edit.put.empty() ? "remove" : "replace"}, {"path", edit.at}};
    if (!edit.put.empty()) change["value"] = Json::parse(edit.put);
    tree.patch_inplace(Json::array({change}));
    return true;
} catch (const Json::exception&) {
    return false;
}

std::string ApplyToBytes(const Edit& edit, std::string document) {
    const std::u32string put = DecodeUtf8(edit.put);
    return document.replace(edit.offset % (document.size() + 1), edit.length, std::string(put.begin(), put.end()));
}

}  // namespace

Edits Mutate(const std::string& document, RandomGenerator& dice) {
    const Json tree = Json::parse(document, nullptr, false);
    Places places;
    Survey(tree, Pointer(), "", places);
    // Every other case sends the ends of the numeric types everywhere; the others damage a few places at random.
    const bool isTree = !places.empty() && !OneIn(10, dice);
    if (OneIn(2, dice)) {
        // Into every numeric place, or into a share of them, so that each field meets them both alone and beside
        // others at their ends.
        EdgeDealer dealer(OneIn(2, dice) ? 1 : dice.NextDouble(), dice);
        Edits edges = isTree ? EdgesOfTree(tree, places, dealer) : EdgesOfBytes(document, dealer);
        if (!edges.empty()) return edges;
    }
    if (isTree) return EditsOfTree(tree, places, dice);

    Edits edits(dice.Next(1, kMostEdits / 2));
    for (Edit& edit : edits) edit = EditOfBytes(document, dice);
    return edits;
}

Edits SweepEdges(const std::string& document, size_t turn) {
    const Json tree = Json::parse(document, nullptr, false);
    Places places;
    Survey(tree, Pointer(), "", places);
    EdgeDealer dealer(turn);
    return places.empty() ? EdgesOfBytes(document, dealer) : EdgesOfTree(tree, places, dealer);
}

Edits SweepEdgesOfOneField(const std::string& document, size_t turn) {
    const Json tree = Json::parse(document, nullptr, false);
    Places places;
    Survey(tree, Pointer(), "", places);
    // Only the fields that hold a number, or a text of them, take a turn.
    std::erase_if(places, [&tree](const auto& field) {
        return std::ranges::none_of(field.second, [&tree](const Pointer& at) {
            EdgeDealer probe(0);
            return IsNumeric(tree[at]) || (tree[at].is_string() && EdgesOfText(tree[at].get<std::string>(), probe));
        });
    });
    if (places.empty()) return SweepEdges(document, turn);
    const auto field = std::next(places.begin(), static_cast<ptrdiff_t>(turn % places.size()));
    EdgeDealer dealer(turn / places.size());
    return EdgesOfTree(tree, Places{*field}, dealer);
}

size_t EdgeTurns() { return kEdgeTurns; }

/// A run of edits to the tree parses and writes the document once: a case that sends the ends of the types into every
/// number of a large table has thousands of them.
std::string Apply(const Edits& edits, std::string document) {
    for (auto edit = edits.begin(); edit != edits.end();) {
        if (edit->at.empty()) {
            document = ApplyToBytes(*edit++, document);
            continue;
        }
        const auto end = std::find_if(edit, edits.end(), [](const Edit& next) { return next.at.empty(); });
        Json tree = Json::parse(document, nullptr, false);
        bool changed = false;
        for (; edit != end; ++edit) changed = (!tree.is_discarded() && ApplyToTree(*edit, tree)) || changed;
        if (changed) document = json::Dump(tree);
    }
    return document;
}

}  // namespace nuvora
