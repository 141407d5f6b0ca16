/*
 * Tests the level editor first through its model and then through its scene. Model() is shared by
 * all tests and keeps its state, so most tests start from MakeSoundLevel, which resets it to a
 * level without warnings, and then spoil or edit that. Edited() turns the level into text, so that
 * "nothing changed" is a comparison of two strings. The scene tests tap and type into named
 * widgets, then look at the widgets, the model or the saved file.
 */
#include "base/json.h"
#include "devtools/editor/editor_util.h"
#include "devtools/editor/file_browser.h"
#include "devtools/editor/level_warning.h"
#include "devtools/editor/screw_element.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/launcher.h"
#include "platform/screen.h"
#include "support/engine_test.h"
#include "support/input_test.h"

namespace nuvora::NuvoraEditor {
namespace {

namespace fs = std::filesystem;

/// Plank 0, pinned by screw 0, and a box for that screw: nothing to warn about.
void MakeSoundLevel() {
    // The order matters: the jam gets id 0 first, and adding the screw also selects it, which is
    // how SetScrewLinkJamId and later Give calls know which screw to change.
    Model().InitNew();
    Model().AddLayerJam(1);
    Model().AddLayerScrew(0);
    Model().SetScrewLinkJamId(0);
}

// Adds one more attribute to the selected screw and fills it in. The two setters act on the
// attribute just added, so repeated calls pile up attributes and do not overwrite the previous
// one.
void Give(ScrewAttribute kind, const std::string& parameter) {
    Model().AddScrewAttribute();
    Model().SetScrewAttribute(kind);
    Model().SetScrewAttributeParams(parameter);
}

std::string Edited() { return ToJsonText(*Model().CurrentLevel()); }

TEST(LevelEditor, TheCheckFindsOneThingToAskAbout) {
    using enum ScrewAttribute;
    // Some cases spoil two things to pin down which one is reported: an empty name together with
    // an added box yields the name. Others mark the edge of what is accepted: Line takes " +0 "
    // but not an empty text, Shutter takes "1" but not "2", and Lock takes "abc" but not "0". A
    // Bomb of "-1" passes, so the report next to it names Line.
    const std::pair<Action, std::string> cases[] = {
        {[] {}, ""},
        {[] { Model().SetLevelName(""), Model().AddStage(); }, "Level Name为空，确定继续吗？"},
        {[] { Model().AddLayer(); }, "Layer(Id:1)中Jam为空，确定继续吗？"},
        {[] { Model().AddLayer(), Model().AddLayerJam(1), Model().AddLayer(); },
         "Layer(Id:1)中Screw为空，确定继续吗？"},
        {[] { Model().AddLayerJam(1), Model().DeleteLayerJam(0); },
         "Layer(Id:0)中Screw(Id:0)的关联Jam(Id:0)不存在，确定继续吗？"},
        {[] { Model().AddLayerJam(1), Model().AddLayerJam(1); },
         "Layer(Id:0)中Jam Id为(1,2)的板子没有被任何Screw关联，确定继续吗？"},
        {[] { Give(Line, " +0 "), Give(Shutter, "1"), Give(Chain, "x"), Give(Lock, "abc"), Give(Key, ""); }, ""},
        {[] { Give(Bomb, "-1"), Give(Line, ""); }, "Screw(Id:0)的Line机制参数不合法！"},
        {[] { Give(Shutter, "2"); }, "Screw(Id:0)的Shutter机制参数不合法！"},
        {[] { Give(Lock, "0"), Give(Key, ""); }, "Screw(Id:0)的Lock机制参数不合法！"},
        {[] { Give(Bomb, ""), Model().ChangeCurrentScrewId(3); },
         "Box需要的Screw和Layer中存在的Screw数量不匹配，确定继续吗？"},
        {[] { Give(Lock, "1"), Model().AddStage(); }, "Lock的数量(1)和Key(0)的数量不一致，确定继续吗？"},
    };
    for (const auto& [spoil, warning] : cases) {
        MakeSoundLevel();
        spoil();
        EXPECT_EQ(GetLevelCheckWarning(Model()), warning);
    }
}

// The copied layer gets ids of its own, and its links follow them: jam 1 is held by screw 1, not
// by screw 0 of the source. Changing a parameter to "9" in one layer must leave "5" in the other.
TEST(LevelEditor, CopiesShareNothingWithTheirSource) {
    MakeSoundLevel();
    Give(ScrewAttribute::Bomb, "5");
    Model().CopyCurrentLayer();
    Model().SelectLayerScrew(0);
    Model().SetScrewAttributeParams("9");
    EXPECT_EQ(Model().GetLastLayer()->screw_list[0]->screw_attributes[0].attribute_params, "5");
    EXPECT_EQ(Model().GetJamConnectedScrewIds(1), "1");

    Model().DeleteLayerJam(0);
    const std::string before = Edited();
    const LevelPtr played = Model().CopyForPlay();
    // A screw in the editor may keep a link to a deleted jam, which the level check reports, but
    // in the copy for play that link is -1.
    EXPECT_EQ(played->layer_list[1].screw_list[0]->connect_jam_id, -1);
    // Writes into the played copy; any screw shared with the edited level would show up as a
    // different text.
    played->layer_list[0].screw_list[0]->screw_id = kLeaderboardTokenScrewId;
    EXPECT_EQ(Edited(), before);
}

TEST(LevelEditor, SelectionsEndWithWhatTheySelect) {
    // Before each removal an attribute and a box screw are selected. The first two entries remove
    // the owners of both, and the last starts a new level. A selection that outlived its target
    // would point at something no longer in the level. Deleting the sole layer still leaves the
    // level with one.
    const Action removals[] = {
        [] { Model().DeleteLayerScrew(0), Model().DeleteStage(1); },
        [] { Model().DeleteCurrentLayer(), Model().DeleteScrew(1, -1); },
        [] { Model().InitNew(); },
    };
    for (const Action& remove : removals) {
        MakeSoundLevel();
        Model().AddScrewAttribute();
        Model().AddStage();
        Model().AddScrew(1);
        remove();
        EXPECT_EQ(Model().CurrentLayerScrewAttributeModel(), nullptr);
        EXPECT_EQ(Model().CurrentStageScrew(), nullptr);
        EXPECT_EQ(Model().CurrentLevel()->layer_list.size(), 1u);
    }
}

TEST(LevelEditor, ANameCannotLeadOutOfTheLevelFolder) {
    MakeSoundLevel();
    // The last name is built with an explicit length of 3, because a plain literal would end at
    // the zero byte and become the harmless "a".
    for (const std::string& name : {std::string("../out"), std::string("a\\b"), std::string("a\0b", 3)}) {
        Model().SetLevelName(name);
        EXPECT_THROW(Model().SaveLevelData(), std::runtime_error);
    }
    EXPECT_TRUE(fs::is_empty(DataFolder::Path()));
    // An empty name is accepted and gives a file called ".json", though HasSaved reports false for
    // it.
    Model().SetLevelName("");
    Model().SaveLevelData();
    EXPECT_TRUE(Files::Exists(LevelDataController::LevelFolder() / ".json"));
    EXPECT_FALSE(Model().HasSaved());
}

// The texts fail at different depths: broken JSON, no layers, a colour index and a screw id out of
// range, and a box without content. Loading therefore has to finish its checks before it replaces
// the current level.
TEST(LevelEditor, ABadFileLeavesTheLevelAsItWas) {
    MakeSoundLevel();
    const std::string before = Edited();
    const fs::path file = DataFolder::Path() / "level.json";
    for (const char* text :
         {"{", "{}", R"({"layer_list":[{"layer_color_index":19}]})",
          R"({"layer_list":[{"screw_list":[{"screw_id":36}]}]})", R"({"layer_list":[{}],"stage_list":[{}]})"}) {
        Files::Write(file, text);
        EXPECT_THROW(Model().LoadLevelFile(file), std::runtime_error) << text;
        EXPECT_EQ(Edited(), before);
    }
    // A layer with nothing in it and no boxes at all is still a level that loads.
    Files::Write(file, R"({"layer_list":[{}]})");
    Model().LoadLevelFile(file);
    EXPECT_TRUE(Model().StageModels().empty());
}

class LevelEditorFile : public EngineTest {};

// A number out of range is milder than a bad structure: the load succeeds, -60 becomes 0 and the
// log names the file and field. The 3 is kept although the level has a single layer.
TEST_F(LevelEditorFile, ANumberBeyondItsRangeIsReportedWithTheFileAndReplaced) {
    const fs::path file = DataFolder::Path() / "timed.json";
    Files::Write(file, R"({"layer_list":[{}],"time_limit":-60,"force_display_layer":3})");
    Model().LoadLevelFile(file);
    EXPECT_TRUE(Logged("timed.json: time_limit is -60, outside 0 to"));
    EXPECT_EQ(Model().CurrentLevel()->time_limit, 0);
    EXPECT_EQ(Model().CurrentLevel()->force_display_layer, 3);
}

// Halves go to the even multiple of the step: 1.5 gives 2 and -2.5 gives -2. With a step of 0.5,
// 0.75 is 1.5 steps, rounded to 2 steps, or 1; -0.3 is -0.6 steps, rounded to -1 step, or -0.5.
TEST(LevelEditor, ScrewsSnapHalvesToTheEvenLine) {
    EXPECT_EQ(ScrewElement::RoundPosition({1.5, -2.5}, 1), Vec2(2, -2));
    EXPECT_EQ(ScrewElement::RoundPosition({0.75, -0.3}, 0.5), Vec2(1, -0.5));
}

TEST(LevelEditor, APathReachesTheFileManagerAsOneArgument) {
    std::vector<std::string> last;
    // Stands in for starting a process: it records the command and reports success, since the
    // recorded list is not empty.
    Launcher::SetStarter([&](const std::vector<std::string>& command) { return !(last = command).empty(); });
    const fs::path folder = DataFolder::Path() / "a \"b\"; c";
    fs::create_directories(folder);
    FileBrowser::Open(folder);
    EXPECT_EQ(last, (std::vector<std::string>{"xdg-open", folder}));
    // Here the switch and the path form a single argument, with the slashes turned into
    // backslashes.
    FileBrowser::OpenInWin("C:/data/a b.json");
    EXPECT_EQ(last, (std::vector<std::string>{"explorer.exe", "/select,C:\\data\\a b.json"}));
}

class EditorSceneTest : public InputTest {
protected:
    EditorSceneTest() {
        Screen::SetSize(1920, 1080);
        MountContent(false);
        Scene::Load("EditorScene");
        RunFrames(2);
    }

    static Ref<Node> Named(std::string_view path) { return Scene::Root().Find(path); }

    // The tap gives the field focus and the Enter key commits the text. Callers enter several
    // values in a row without clearing the field.
    static void Enter(std::string_view field, const std::string& text) {
        Tap(Named(field));
        Type(text);
        Stroke(Key::Enter);
    }

    static void Load(const fs::path& file) {
        Tap(Named("BtnLoadLevel"));
        Enter("IfFolder", file);
        Tap(Named("BtnSelect"));
    }
};

// Each layer is shown in turn, which lets physics link its screws afresh.
TEST_F(EditorSceneTest, AShippedLevelComesThroughThePickerUnchanged) {
    std::vector<fs::path> files(fs::directory_iterator(SourceDir() / "content/levels"), {});
    // The largest file is taken as the sample, as it has the most content to get wrong.
    const fs::path file = std::ranges::max(files, {}, [](const fs::path& path) { return fs::file_size(path); });
    Load(file);
    const Ref<Dropdown> layers = Named("DdLayer")->Get<Dropdown>();
    for (int i = 0; i < layers->OptionCount(); ++i) {
        layers->SetValue(i);
        RunFrames(3);
    }
    Model().SaveLevelData();
    const LevelModel shipped = ParseJson<LevelModel>(*Files::Read(file));
    // The shipped file is parsed and written again before comparing, so differences in its layout
    // do not count, but a changed link or value does.
    EXPECT_EQ(Files::Read(LevelDataController::LevelFolder() / (shipped.level_name + ".json")), ToJsonText(shipped));
}

TEST_F(EditorSceneTest, ThePickerStaysOpenToSayWhyAFileIsRefused) {
    Files::Write(DataFolder::Path() / "empty.json", "{}");
    Load(DataFolder::Path() / "empty.json");
    EXPECT_EQ(Named("TxtProblem")->Get<Text>()->GetText(), "The file holds no layers.");
}

TEST_F(EditorSceneTest, TheGridFollowsSensibleSpacingsOnly) {
    for (const char* spacing : {"2", "0.009", "-1", "inf"}) {
        // Spacing 2 comes first and sets up 15 children; the three values after it are refused and
        // must leave those in place.
        Enter("IfMeshSpace", spacing);
        EXPECT_EQ(Named("RtfGrid")->ChildCount(), 2 + 6 + 7) << spacing;
    }
}

TEST_F(EditorSceneTest, WildNumbersDoNotUpsetThePhysics) {
    Tap(Named("TgJam"));
    Tap(Named("JamIcon_1"));
    Tap(Named("TfGameJamEditor/JamElement"));
    for (const char* field : {"IfScale", "JamPage/IfPosX", "IfRotation"}) {
        // Each field runs through zero, a negative, a tiny and a nearly overflowing number, with
        // two frames after each for the physics to meet it. The closing 1 brings the field back to
        // an ordinary value before the next one is tried.
        for (const char* number : {"0", "-1", "1e-30", "3e38", "1"}) {
            Enter(field, number);
            RunFrames(2);
        }
    }
    EXPECT_EQ(Model().CurrentLayerJamModel()->scale, 1);
}

}  // namespace
}  // namespace nuvora::NuvoraEditor
