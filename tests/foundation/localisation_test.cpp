/*
 * Switches languages at run time and packs small text tables, then checks the labels, pictures,
 * countdown texts, reports and desktop entries that come out. Run-time tests launch the controller
 * with a device locale and then pick languages, as a player would. Packer tests write their own
 * content folder, load the tables with PackTexts, and then run the step under test against them.
 * Mistakes gather in the pack as failures that name the file and line.
 */
#include <gmock/gmock.h>

#include "engine/render/image.h"
#include "engine/text/text.h"
#include "foundation/core/event_util.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/time_utils.h"
#include "foundation/localisation/bundle_localization_content_provider.h"
#include "foundation/localisation/localization_controller.h"
#include "foundation/localisation/localization_custom_text.h"
#include "foundation/packed_content_test.h"
#include "packer/check_texts.h"
#include "packer/pack_entries.h"
#include "packer/pack_texts.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace nuvora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SystemLanguage;

class LanguageTest : public EngineTest {
protected:
    LanguageTest() { MountContent(false); }

    // Initialises the controller again with a new provider, as a fresh start of the game would.
    // The locale must be set before that, and a saved choice may still outrank it.
    static SystemLanguage LaunchWith(const char* locale) {
        Settings::Set("device.locale", locale);
        LocalizationController::Instance().Init(std::make_unique<BundleLocalizationContentProvider>());
        return LocalizationController::Instance().CurrentAppLanguage();
    }
    static void Pick(SystemLanguage language) { LocalizationController::Instance().RefreshLocalization(language); }
    // Builds a node whose text is the lookup key. The component named last decides how the label
    // follows the language.
    static Ref<Text> Label(const std::string& text, const std::string& component = "LocalizationText") {
        return Build("node Label\n  Text lineSpacing=10 text=\"" + text + "\"\n  " + component)->Get<Text>();
    }
};

TEST_F(LanguageTest, TheDeviceDecidesUntilThePlayerPicksALanguageThatWeHave) {
    // Japanese is not among the languages, so English steps in.
    EXPECT_EQ(LaunchWith("ja_JP"), English);
    EXPECT_EQ(LaunchWith("fr_FR"), French);
    int changes = 0;
    EventUtil::Subscribe(Events::OnLanguageChanged, &subscriber, [&] { ++changes; });
    // Picking the current language or one that is not available raises no event. Neither is saved,
    // so the device locale would still decide at the next launch.
    Pick(French);
    Pick(Korean);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(Preferences::HasKey("Language"));

    Pick(ChineseSimplified);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Preferences::GetInt("Language"), 40);
    // The saved choice now outranks the French device locale.
    EXPECT_EQ(LaunchWith("fr_FR"), ChineseSimplified);
}

TEST_F(LanguageTest, ASwitchChangesEveryLabelAndPictureAtOnceHiddenOnesToo) {
    LaunchWith("de_DE");
    const Ref<Text> hidden = Label("Continue");
    const Ref<Text> filled = Label("Close");
    const Ref<Text> overwritten = Label("Close");
    const Ref<Text> composed = Label("", "LocalizationCustomText");
    const Ref<Image> title = Build("node Title\n  Image\n  LocalizationImage spriteName=Guide_Title_Ice")->Get<Image>();
    // The key and its argument are remembered, so the switch can format "Level {0}" again in the
    // new language.
    SceneObjectExtension::SetLocalText(filled, "Level {0}", 7);
    // A function is kept instead of a finished text, because "Yes" has to be looked up again after
    // each switch.
    composed->GetNode().Get<LocalizationCustomText>()->Init([] { return Localize("Yes") + "!"; });
    // This label is gone before the switch, which must cope without it.
    DestroyNodeOf(Label("Close"));
    RunFrames();
    EXPECT_EQ(hidden->GetText(), "Weiter");
    hidden->GetNode().SetActive(false);
    // Text set directly is no longer the one that the component wrote, so the switch leaves "42"
    // alone instead of bringing "Close" back.
    overwritten->SetText("42");
    title->GetNode().SetActive(false);
    title->GetNode().SetActive(true);

    Pick(Russian);
    // The node is inactive during the switch and is translated all the same, so it would not
    // appear in the old language when shown.
    EXPECT_EQ(hidden->GetText(), "Продолжить");
    EXPECT_EQ(filled->GetText(), "Уровень 7");
    EXPECT_EQ(overwritten->GetText(), "42");
    EXPECT_EQ(composed->GetText(), "Да!");
    ASSERT_TRUE(title->GetSprite());
    EXPECT_THAT(title->GetSprite()->name, HasSubstr("Russian"));
    // Russian tightens the spacing from 10 to 6. English then gives exactly 10 again, so the
    // spacing is worked out from the original value and does not shrink with each switch.
    EXPECT_EQ(hidden->LineSpacing(), 6);
    Pick(English);
    EXPECT_EQ(hidden->GetText(), "Continue");
    EXPECT_EQ(hidden->LineSpacing(), 10);
}

TEST(FormatTextTest, ArgumentsAreNotScannedAndOddBracesStay) {
    // The text put in for {1} is itself "{0}" and must not be replaced again. {2} has no argument,
    // {x} is no number and the last brace is never closed, so they stay as written.
    EXPECT_EQ(FormatText("{1} {0} {2} {x} {", {"a", "{0}"}), "{0} a {2} {x} {");
}

using TextCheckTest = PackedContentTest;

TEST_F(LanguageTest, CountdownsSpeakThePlayersLanguage) {
    LaunchWith("ru_RU");
    // Words for the units come from the language tables, so the same format gives Cyrillic letters
    // here and "1T" for a day in German below.
    EXPECT_EQ(TimeUtils::GetEventCountdownFormat(2 * TimeUtils::DayInSeconds + 13 * TimeUtils::HourInSeconds),
              "2д 13ч");
    Pick(German);
    EXPECT_EQ(TimeUtils::GetRemainTimeDHMString(13 * TimeUtils::HourInSeconds + 59 * 60), "13h 59m");
    EXPECT_EQ(TimeUtils::GetEventCountdownFormat(TimeUtils::DayInSeconds), "1T 0h");
}

TEST_F(TextCheckTest, EachKindOfMistakeIsReportedWithItsLine) {
    const auto content = DataFolder::Path() / "content";
    const std::string view =
        "node A\n  Text text=Good\n  LocalizationText\n  node B\n    Text text=\"Lost label\"\n    LocalizationText\n"
        "  node C\n    Text text=\"<sprite=3> x5\"\n    LocalizationText\n  node D\n    Text text=Untranslated\n";
    // A full line has seven fields, the key and six languages. "Short" has three, the German text
    // of "Win {0}" asks for {1}, and "Odd" ends with an unusual character in its Chinese field.
    Files::Write(content / "texts/a.txt",
                 "Good | a | b | c | d | е | 好\n"
                 "Short | a | b\n"
                 "Win {0} | {0} | {1} | {0} | {0} | {0} | {0}\n"
                 "Odd | a | b | c | d | e | \U00013000\n"
                 "Two\\nlines | a | b | c | d | e | f\n");
    // The first line repeats the one in a.txt word for word and is accepted. The second gives the
    // same key another German text and is reported.
    Files::Write(content / "texts/b.txt", "Good | a | b | c | d | е | 好\nGood | a | other | c | d | е | 好\n");
    Files::Write(content / "templates/A.view", view);
    Files::Write(content / "../src/a.cpp",
                 "Localize(\"Good\"); Localize(key, \"argument\"); Localize(\"Two\\nlines\");\nSetLocalText(_label,\n "
                 "\"Lost {0}\", 1);");
    Pack pack(DataFolder::Path() / "cache");
    PackTexts(content, pack);
    Bundle::Open(PackInto("packed", {{"game/Templates/A.view", view}}) / "game");
    CheckTexts(content, pack);
    // ElementsAre compares number and order too, so an extra report for a correct entry would fail
    // the test.
    EXPECT_THAT(pack.Failures(),
                ElementsAre(HasSubstr("A.view:5: \"Lost label\""), HasSubstr("a.txt:2: expected 7"),
                            HasSubstr("a.txt:3: the German text has other placeholders"),
                            HasSubstr("a.txt:4: the ChineseSimplified text has"),
                            HasSubstr("b.txt:2: \"Good\" already has a line"), HasSubstr("a.cpp:2: \"Lost {0}\"")));
}

TEST_F(TextCheckTest, TheDesktopEntriesTakeEveryLanguageFromTheTables) {
    const auto content = DataFolder::Path() / "content";
    // The second key holds semicolons of its own, to match a Keywords list, and the third an
    // ampersand, to match escaped XML.
    Files::Write(content / "texts/a.txt",
                 "Game | Jeu | Spiel | Juego | Jogo | Игра | 游戏\n"
                 "find;me | fr;a | de;b | es | pt | ru | 找\n"
                 "Fish & chips | Poisson & frites | Fisch & Pommes | es | pt | ru | 炸鱼薯条\n");
    Files::Write(content / "a.desktop", "[Desktop Entry]\nName=Game\nExec=game\nKeywords=find;me;\nComment=Lost\n");
    // The paragraph is escaped and wrapped over two lines. To find its key, "&amp;" must be read
    // as "&" and the line break with its indent as one space.
    Files::Write(content / "a.metainfo.xml",
                 "<component>\n  <summary>Game</summary>\n  <description>\n    <p>\n      Fish &amp;\n      chips\n"
                 "    </p>\n  </description>\n</component>\n");
    Pack pack(DataFolder::Path() / "cache");
    PackTexts(content, pack);
    for (const char* entry : {"a.desktop", "a.metainfo.xml"}) PackEntry(content / entry, content / "out", pack);

    // "Lost" is in no table: it is reported once, and the output below repeats the English text
    // for each language.
    EXPECT_THAT(pack.Failures(), ElementsAre(HasSubstr("a.desktop:5: \"Lost\" has no line")));
    EXPECT_EQ(
        Files::Read(content / "out/a.desktop"),
        "[Desktop Entry]\nName=Game\nName[fr]=Jeu\nName[de]=Spiel\nName[es]=Juego\nName[pt]=Jogo\nName[ru]=Игра\n"
        "Name[zh_CN]=游戏\nExec=game\nKeywords=find;me;\nKeywords[fr]=fr;a;\nKeywords[de]=de;b;\nKeywords[es]=es;\n"
        "Keywords[pt]=pt;\nKeywords[ru]=ru;\nKeywords[zh_CN]=找;\nComment=Lost\nComment[fr]=Lost\nComment[de]=Lost\n"
        "Comment[es]=Lost\nComment[pt]=Lost\nComment[ru]=Lost\nComment[zh_CN]=Lost\n");
    const std::string metainfo = Files::Read(content / "out/a.metainfo.xml").value_or("");
    EXPECT_THAT(metainfo, HasSubstr("  <summary>Game</summary>\n  <summary xml:lang=\"fr\">Jeu</summary>\n"));
    // The original paragraph keeps its layout. The translations come after it on one line each,
    // with the ampersand escaped again.
    EXPECT_THAT(metainfo, HasSubstr("    </p>\n    <p xml:lang=\"fr\">Poisson &amp; frites</p>\n"
                                    "    <p xml:lang=\"de\">Fisch &amp; Pommes</p>\n"));
    // The last translation must still stand inside the description.
    EXPECT_THAT(metainfo, HasSubstr("<p xml:lang=\"zh_CN\">炸鱼薯条</p>\n  </description>"));
}

}  // namespace
}  // namespace nuvora
