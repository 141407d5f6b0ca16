#include "base/json.h"
#include "base/json_peek.h"

#include <gtest/gtest.h>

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
    const std::string text = R"({"id":9007199254740993,"inner":{"share":0.1,"side":1},"names":{"9":"a","2":"b"},)"
                             R"("points":[{"x":1.5,"y":-2.0}]})";
    EXPECT_EQ(ToJsonText(ParseJson<Outer>(text)), text);
}

TEST(Json, MissingAndNullMembersKeepTheirDefaults) {
    const auto outer = ParseJson<Outer>(R"({"id":null,"later":1,"inner":{"side":"Right"}})");
    EXPECT_EQ(outer.id, 7);
    EXPECT_EQ(outer.inner->share, 0.5f);
    EXPECT_EQ(outer.inner->side, Side::Right);
}

TEST(Json, RefusesWhatDoesNotFit) {
    for (const std::string& text :
         {std::string("{"), std::string("[]"), std::string(R"({"id":"x"})"), std::string(R"({"id":1e30})"),
          std::string(R"({"points":3})"), std::string(R"({"inner":{"share":1e60}})"), std::string(100000, '[')}) {
        EXPECT_FALSE(TryParseJson<Outer>(text)) << text.substr(0, 40);
    }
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
    EXPECT_EQ(json::Dump(*lines[0].fields),
              R"({"pos":[1,-2],"color":"#FF0000","list":["x",[1,2],"q\"\\n"],"rec":{"on":true,"n":null}})");
    EXPECT_EQ(lines[0].children.at(0).Get<std::string>("k"), "v");
    EXPECT_EQ(lines[1].line, 6);
}

TEST(Outline, NamesTheLineOfAMistake) {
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
    EXPECT_EQ(DecodeUtf8("\xE8\x9Ez\x80"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace nuvora
