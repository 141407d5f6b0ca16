/*
 * Checks the variables that sheets are written with, then packs small SVG sheets and looks at what
 * comes out. PackSheet writes a sheet into a temporary folder and runs PackArt on it; the tests
 * then read the finished entries or the failures from the pack. The folder goes when the fixture
 * does.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "common/variables.h"
#include "packer/art/pack_art.h"
#include "packer/pack.h"

namespace nuvora::art {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Variables, LoopsNestAndSumsFollowPrecedence) {
    std::vector<std::string> texts;
    // The inner range depends on the outer n, so red has one turn and blue two. For n=1, i=1 the
    // sums are 1*9+1 = 10, padded to 010, and 3/2-2 = -0.5; for n=2, i=2 they are 20 and 2/2-4 =
    // -3.
    for (const Variables& turn : Variables().Loop("n c: 1 red, 2 blue; i: 1..{n}")) {
        texts.push_back(turn.Substitute("{c} {n*9+i:03} {-(n-4)/2-i*2}"));
    }
    EXPECT_THAT(texts, ElementsAre("red 010 -0.5", "blue 019 -1", "blue 020 -3"));
}

class SheetTest : public testing::Test {
public:
    ~SheetTest() override { std::filesystem::remove_all(_folder); }

protected:
    /// The sheet's content starts on line 2.
    void PackSheet(const std::string& content) {
        std::filesystem::create_directories(_folder / "art");
        std::ofstream(_folder / "planks.txt") << "";
        std::ofstream(_folder / "art/test.svg") << "<sheet prefix='T/' size='8 4'>\n" << content << "</sheet>";
        PackArt(_folder, _pack);
    }

    const std::string& Entry(const std::string& path) const { return _pack.Entries().at("game/" + path); }

    // The process id keeps test programs that run at the same time out of each other's folders. It
    // must be declared before the pack, whose cache path is built from it.
    std::filesystem::path _folder = testing::TempDir() + "nuvora-sheet-" + std::to_string(getpid());
    Pack _pack{_folder / "cache"};
};

TEST_F(SheetTest, VariantsAliasesAndTitlesReachTheirAtlases) {
    PackSheet(R"(<part id="p" c="#000000"><box size="4" solid="{c}"/></part>
        <sprite key="A{n}" for="n c: 1 #ff0000, 2 #00ff00" border="1 2 3 1" atlas="X"><draw part="p" c="{c}"/></sprite>
        <alias key="B" of="T/A1"/><alias atlas="X" name="Other" of="T/A2"/>
        <sprite key="W"><words English="a" French="a" German="a" Spanish="a" Portuguese="a" Russian="a"
                               ChineseSimplified="a"/></sprite>)");
    ASSERT_THAT(_pack.Failures(), ElementsAre());
    EXPECT_NE(Entry("Sprites/T/A1.png"), Entry("Sprites/T/A2.png"));
    // The alias B has the same picture as A1 and, below, the border given to A1. An alias with an
    // atlas instead lists an existing sprite there under another name.
    EXPECT_EQ(Entry("Sprites/T/A1.png"), Entry("Sprites/T/B.png"));
    EXPECT_EQ(Entry("Sprites/T/B.png.json"), R"({"border":[1.0,2.0,3.0,1.0],"pivot":[0.5,0.5],"size":[8.0,4.0]})");
    EXPECT_EQ(Entry("Atlas/X.spriteatlas"), R"({"A1":"T/A1","A2":"T/A2","Other":"T/A2"})");
    // A sprite with words gives one picture per language, its key followed by the language, listed
    // in that language's own atlas.
    EXPECT_EQ(Entry("Atlas/Localization/German.spriteatlas"), R"({"W_German":"T/W_German"})");
}

TEST_F(SheetTest, EveryMistakeIsReportedWithItsLine) {
    // One packing must report all six, so a mistake may not end the work on the sheet. The first
    // sprite fails on its colour and still takes the key that the second one asks for.
    PackSheet(R"(<sprite key="A"><box size="4" solid="mauve"/></sprite>
        <sprite key="A"/>
        <sprite key="B"><draw part="nothing"/></sprite>
        <sprite key="C"><draw sprite="T/C"/></sprite>
        <sprite key="D"><circle r="{q}"/></sprite>
        <sprite key="E"><words English="a"/></sprite>)");
    for (const char* message :
         {":2: unknown colour mauve", ":3: the key 'T/A' is taken", ":4: unknown id 'nothing'",
          ":5: a drawing contains itself", ":6: unknown variable 'q'", ":7: no words in French"}) {
        EXPECT_THAT(_pack.Failures(), testing::Contains(HasSubstr(std::string("test.svg") + message)));
    }
}

}  // namespace
}  // namespace nuvora::art
