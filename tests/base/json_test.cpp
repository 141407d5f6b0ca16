/*
 * Checks how records are read from JSON and from outline text, and what becomes of values that do
 * not fit. Small records declare their members, and some of them ranges; the tests parse a text
 * into one and compare what is written back. A value outside a declared range or enum is reported
 * and replaced, whereas one of the wrong kind makes the parse fail. Peeking at a single member and
 * decoding UTF-8 are checked on their own.
 */
#include "base/json.h"
#include "base/json_peek.h"

#include <gtest/gtest.h>
#include <map>
#include <span>

#include "base/ordered_map.h"
#include "base/outline.h"
#include "base/strings.h"

namespace nuvora {
namespace {

enum class Side { Left, Right };
NV_ENUM(Side, Left, Right)

struct Inner {
    float share = 0.5f;
    Side side = Side::Left;
    NV_RECORD(Inner, share, side)
};

struct Outer {
    int64_t id = 7;
    std::shared_ptr<Inner> inner;
    OrderedMap<int, std::string> names;
    std::vector<Vec2> points;
    NV_RECORD(Outer, id, inner, names, points)
};

TEST(Json, RoundTripsExactlyAndInOrder) {
    // The id is 2^53 + 1, which a double cannot hold, so it must never pass through one. The names
    // keep 9 before 2, as they were read, and -2.0 keeps its fraction.
    const std::string text = R"({"id":9007199254740993,"inner":{"share":0.1,"side":1},"names":{"9":"a","2":"b"},)"
                             R"("points":[{"x":1.5,"y":-2.0}]})";
    EXPECT_EQ(ToJsonText(ParseJson<Outer>(text)), text);
}

TEST(Json, MissingAndNullMembersKeepTheirDefaults) {
    // A null counts as missing, the unknown member "later" is passed over, and an enum may be
    // given by name as well as by number.
    const auto outer = ParseJson<Outer>(R"({"id":null,"later":1,"inner":{"side":"Right"}})");
    EXPECT_EQ(outer.id, 7);
    EXPECT_EQ(outer.inner->share, 0.5f);
    EXPECT_EQ(outer.inner->side, Side::Right);
}

TEST(Json, RefusesWhatDoesNotFit) {
    // Outer declares no ranges, so 1e30 for an int64_t and 1e60 for a float are refused outright.
    // The hundred thousand open brackets make sure that deep nesting ends in a refusal and not in
    // an exhausted stack.
    for (const std::string& text :
         {std::string("{"), std::string("[]"), std::string(R"({"id":"x"})"), std::string(R"({"id":1e30})"),
          std::string(R"({"points":3})"), std::string(R"({"inner":{"share":1e60}})"), std::string(100000, '[')}) {
        EXPECT_FALSE(TryParseJson<Outer>(text)) << text.substr(0, 40);
    }
}

// Covers each kind of member that can have a range. Without Clamp, a number outside leaves a plain
// member or an optional at its default and drops an element from a list; with Clamp, the nearer
// bound is taken. Both bounds belong to the range.
struct Ranged {
    int stage = 1;
    int64_t coins = 0;
    float share = 0.5f;
    std::optional<int> tier;
    std::vector<int> days;
    std::map<std::string, int> counts;
    NV_RECORD(Ranged, stage, coins, share, tier, days, counts)
    NV_RANGES({"stage", 1, 1000}, {"coins", 0, 1e9, OutOfRange::Clamp}, {"share", 0, 1}, {"tier", 1, 9}, {"days", 1, 7},
              {"counts", 0, 99, OutOfRange::Clamp})
};

// Shared by Collect, which adds to it, and ExpectReadAndReported, which empties it before each
// text.
std::vector<std::string> reports;

void Collect(const std::string& message) { reports.push_back(message); }

/// A text, what is read of it written back, and a part of the report that it gives; an empty one for none.
struct ReadCase {
    std::string_view text;
    std::string_view read;
    std::string_view report;
};

/// Reads each text as a `T` from a save and expects it written back as `read`, with the report or none.
template <class T>
void ExpectReadAndReported(std::span<const ReadCase> cases) {
    // Named, so that it lives through the whole loop; an unnamed object would be gone at the end
    // of its statement.
    const json::ReportRangesTo reporting(Collect);
    for (const auto& [text, read, report] : cases) {
        reports.clear();
        // Gives the reports their beginning, as in "save: stage is ...", and so has to exist
        // before the text is parsed.
        const json::Origin origin("save");
        EXPECT_EQ(ToJsonText(ParseJson<T>(text)), read) << text;
        EXPECT_EQ(reports.empty(), report.empty()) << text;
        if (!reports.empty()) {
            // Looks at the last report alone. A text with several bad values, such as the days
            // 2147483647 and -1, is therefore matched against what is said of the last one.
            EXPECT_TRUE(Contains(reports.back(), report)) << reports.back();
        }
    }
}

TEST(Json, NumbersBeyondTheirRangesAreReportedAndReplaced) {
    // Members that a text leaves out are written back with their defaults, which is why short
    // texts give long ones. A number too large for its type, such as 1e300, counts as outside the
    // range and is not refused, and a number in quotes is read as a number. Coins of -1 are held
    // at 0, which is also the default, so there the report is what tells.
    const ReadCase cases[] = {
        {R"({"stage":1000,"coins":5,"share":0,"tier":9,"days":[1,7],"counts":{"a":0}})",
         R"({"stage":1000,"coins":5,"share":0.0,"tier":9,"days":[1,7],"counts":{"a":0}})", ""},
        {R"({"stage":2147483647})", R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[],"counts":{}})",
         "save: stage is 2147483647, outside 1 to 1000; kept the default 1"},
        {R"({"stage":"-9223372036854775808"})",
         R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[],"counts":{}})", "outside 1 to 1000"},
        {R"({"stage":1e300})", R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[],"counts":{}})",
         "kept the default 1"},
        {R"({"coins":-1})", R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[],"counts":{}})", "coins is -1"},
        {R"({"coins":9223372036854775807})",
         R"({"stage":1,"coins":1000000000,"share":0.5,"tier":null,"days":[],"counts":{}})", "held it at 1000000000"},
        {R"({"share":1.5})", R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[],"counts":{}})", "share is 1.5"},
        {R"({"tier":0})", R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[],"counts":{}})", "tier is 0"},
        {R"({"days":[3,2147483647,-1,5]})", R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[3,5],"counts":{}})",
         "days is -1, outside 1 to 7; dropped it"},
        {R"({"counts":{"a":-5,"b":7}})",
         R"({"stage":1,"coins":0,"share":0.5,"tier":null,"days":[],"counts":{"a":0,"b":7}})",
         "counts is -5, outside 0 to 99; held it at 0"},
    };
    ExpectReadAndReported<Ranged>(cases);
    // What is no number at all is still refused, as it was before any range.
    EXPECT_FALSE(TryParseJson<Ranged>(R"({"stage":"first"})"));
    EXPECT_FALSE(TryParseJson<Ranged>(R"({"days":[true]})"));
}

struct Sided {
    // The default is Right, written as 1, so that a kept default can be told from a plain 0.
    Side side = Side::Right;
    std::vector<Side> sides;
    std::map<Side, int> counts;
    NV_RECORD(Sided, side, sides, counts)
};

TEST(Json, NumbersThatNameNoValueOfTheirEnumAreReportedAndReplaced) {
    // Map keys may be names or numbers too, and come out as numbers in the order of the enum: "1"
    // and "Left" become "0" and "1". A fraction such as 0.5 is not rounded to a value, and a key
    // that names nothing takes its entry with it.
    const ReadCase cases[] = {
        {R"({"side":0,"sides":[1,"Left"],"counts":{"1":2,"Left":3}})",
         R"({"side":0,"sides":[1,0],"counts":{"0":3,"1":2}})", ""},
        {R"({"side":2})", R"({"side":1,"sides":[],"counts":{}})",
         "save: side is 2, which names nothing; kept the default 1"},
        {R"({"side":-2147483648})", R"({"side":1,"sides":[],"counts":{}})", "kept the default 1"},
        {R"({"side":1e300})", R"({"side":1,"sides":[],"counts":{}})", "kept the default 1"},
        {R"({"side":0.5})", R"({"side":1,"sides":[],"counts":{}})", "side is 0.5"},
        {R"({"sides":[1,7,0,-1]})", R"({"side":1,"sides":[1,0],"counts":{}})",
         "sides is -1, which names nothing; dropped it"},
        {R"({"counts":{"9":1,"0":4}})", R"({"side":1,"sides":[],"counts":{"0":4}})",
         "counts is \"9\", which names nothing"},
    };
    ExpectReadAndReported<Sided>(cases);
    EXPECT_FALSE(TryParseJson<Sided>(R"({"side":"Up"})"));
}

TEST(Json, PeekingFindsOnlyTheOutermostSwitch) {
    const struct {
        std::string_view text;
        std::optional<bool> found;
    } cases[] = {
        {R"({"a":[1,{"hard":false}],"hard":true,"b":{})", true},
        {R"({"hard":false,"b":)", false},  // What follows the member is never read.
        {R"({"a":{"hard":true},"b":[{"hard":true}]})", std::nullopt},
        {R"({"hard":"true"})", std::nullopt},
        {R"({"hard":{"hard":true}})", std::nullopt},
        {R"([{"hard":true}])", std::nullopt},
        {R"({"a":1,)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, found] : cases) EXPECT_EQ(json::PeekBool(text, "hard"), found) << text;
}

TEST(Outline, ReadsWordsFieldsAndNesting) {
    const auto lines = Outline::Parse(R"(# note
a "b c" pos=1,-2 color=#FF0000 list=[x, 1,2
      "q\"\n"] rec={on=true n=none}  # note
  child \
    k=v
d)",
                                      "f");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Word(1), "b c");
    // The escaped quote is resolved, but \n stays a backslash and an n, which the JSON text then
    // shows as \\n.
    EXPECT_EQ(json::Dump(*lines[0].fields),
              R"({"pos":[1,-2],"color":"#FF0000","list":["x",[1,2],"q\"\\n"],"rec":{"on":true,"n":null}})");
    EXPECT_EQ(lines[0].children.at(0).Get<std::string>("k"), "v");
    EXPECT_EQ(lines[1].line, 6);
}

TEST(Outline, NamesTheLineOfAMistake) {
    // In each text the mistake is in the second line. The last two are well formed and fail when
    // As reads them into an Inner: "wide" is no number, and "shear" is no member, which unlike in
    // JSON is an error here.
    for (const char* text : {"a\nb x=", "a\nb x=\"open", "a\nb x={y}", "  a\n b", "a\nb share=wide", "a\nb shear=1"}) {
        try {
            Outline::Parse(text, "f").back().As<Inner>();
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_TRUE(std::string_view(error.what()).starts_with("f:2: ")) << error.what();
        }
    }
}

TEST(Strings, Utf8SurvivesARoundTripAndBadBytesAreReplaced) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé螺😀")), "aé螺😀");
    // The first two bytes begin a character of three that z cuts short; together they give one
    // replacement, and z is kept. The lone 0x80 gives another.
    EXPECT_EQ(DecodeUtf8("\xE8\x9Ez\x80"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace nuvora
