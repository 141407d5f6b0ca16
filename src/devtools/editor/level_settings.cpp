/*
 * Binds the controls of the level panel to the shared level model and keeps the two in step.
 * Waking creates a new level; the first frame fills the controls from it and then hooks their
 * listeners. Layer operations change the model first and then go through RefreshLayerConfig, which
 * redraws from it, while a change of level goes through RefreshAll. Saving and playing both pass
 * the level check, which may put a question in between, and a successful save goes on to a test
 * play.
 */
#include "devtools/editor/level_settings.h"

#include <fmt/core.h>

#include "board/flow/game_play_controller.h"
#include "board/world/game_action_center.h"
#include "devtools/editor/editor_dialog.h"
#include "devtools/editor/editor_host.h"
#include "devtools/editor/editor_util.h"
#include "devtools/editor/file_browser.h"
#include "devtools/editor/game_editor_area.h"
#include "devtools/editor/level_warning.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "foundation/resources/resource_load_helper.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/window.h"

namespace nuvora::NuvoraEditor {
namespace {

/// Anything finer would be thousands of lines.
constexpr float kFinestMesh = 0.01f;
/// The reach of the grid from the origin.
constexpr float kMeshSide = 7;
constexpr float kMeshTop = 6;
// The longest of the three reaches, so it also bounds the loop in CreateMesh.
constexpr float kMeshBottom = 8;

// The copy goes under the parent of the axis, behind the two axes, where CreateMesh finds it again
// to destroy it. Sprite, size, rotation and material come from the axis; only place and colour
// differ.
void CopyLine(const Node& axis, Vec2 shift, float alpha) {
    const Ref<Node> line = Node::Create("Line", axis.Parent());
    line->SetPosition(axis.Position() + shift);
    line->SetRotation(axis.Rotation());
    const Ref<SpriteRenderer> model = axis.Get<SpriteRenderer>();
    const Ref<SpriteRenderer> renderer = line->Add<SpriteRenderer>();
    renderer->SetSprite(model->GetSprite());
    renderer->SetSize(model->Size());
    renderer->SetMaterial(model->SharedMaterial());
    renderer->SetColor(Color::Rgb(0, alpha));
}

void OpenLevelFolder() {
    const std::filesystem::path folder = LevelDataController::LevelFolder();
    FileBrowser::Open(Files::Exists(folder) ? folder : DataFolder::Path());
}

}  // namespace

NV_REGISTER(LevelSettings)

void LevelSettings::OnWake() {
    _goEditorDialog = ResourceLoadHelper::LoadEditorTemplate("UI/EditorDialog");
    // Init dereferences the current level, so there has to be one before the first frame.
    Model().InitNew();
}

void LevelSettings::OnFirstFrame() {
    Init();
    InitListeners();
}

// Also runs after a new level is made or loaded. The view toggles are read back from the nodes and
// flags that they control, so those settings outlast a change of level.
void LevelSettings::Init() {
    const LevelModel& level = *Model().CurrentLevel();
    _ifLevelName->SetValue(level.level_name);
    _ifTimeLimit->SetValue(std::to_string(level.time_limit));
    _ifForceDisplayLayer->SetValue(std::to_string(level.force_display_layer));
    _tgIsHardLevel->SetIsOnWithoutNotify(level.is_hard);
    _tgFrameLines->SetIsOnWithoutNotify(_goFrameLines->Active());
    _tgLastLayer->SetIsOnWithoutNotify(_gameEditorArea->GoLastLayer()->Active());
    _tgShowScrewId->SetIsOnWithoutNotify(GamePlayController::Instance().ShowScrewId);
    _tgShowMesh->SetIsOnWithoutNotify(_rtfGrid->Active());
    RefreshLayerConfig(Model().CurrentLayerIndex());
}

// For one run only: a second would list every layer colour twice.
void LevelSettings::InitListeners() {
    for (int i = 0; i < kLayerColorCount; ++i) {
        // The place in the list is the colour index: board_2 is the third option, and picking it
        // passes 2 to SetLayerColor.
        _ddLayerColor->AddOption(
            {.picture = ResourceLoadHelper::LoadEditorSprite(fmt::format("JamColor/board_{}", i))});
    }
    HookLevelFields();
    HookLayerControls();
    HookViewControls();
    HookCommands();
    // The spacing and opacity of the grid belong to the editor and not to a level, so they are
    // filled in here and not in Init.
    ShowNumber(*_ifMeshSpace, Model().MeshSpace);
    ShowNumber(*_ifMeshAlpha, Model().MeshAlpha);
    CreateMesh(Model().MeshSpace, Model().MeshAlpha);
    // Ids are appended with a comma after each, so collecting 3 and then 5 leaves "3,5,". The Play
    // button empties the text.
    GameActionCenter::Instance().OnScrewCollected.Add(
        this, [this](int, int id) { _tmpPlayInfo->SetText(fmt::format("{}{},", _tmpPlayInfo->GetText(), id)); });
}

void LevelSettings::HookLevelFields() {
    _ifLevelName->EditEnded.Add(&Model(), &LevelDataController::SetLevelName);
    _tgIsHardLevel->ValueChanged.Add(&Model(), &LevelDataController::SetIsHardLevel);
    OnWholeNumber(*_ifTimeLimit, *this, 1, [](int seconds) { Model().SetTimeLimit(seconds); });
    OnWholeNumber(*_ifForceDisplayLayer, *this, 1, [](int count) { Model().SetForcedDisplayLayer(count); });
    // The number is a shift, not a place: 2 and then 3 moves everything by 5. The layer list stays
    // the same, so the elements alone are refreshed.
    OnDecimal(*_ifOffsetX, *this, [this](float x) {
        Model().DoElementOffsetX(x);
        RefreshElements();
    });
    OnDecimal(*_ifOffsetY, *this, [this](float y) {
        Model().DoElementOffsetY(y);
        RefreshElements();
    });
}

void LevelSettings::HookLayerControls() {
    // Wraps a model operation in a handler that refreshes the panel. The index is read after the
    // operation, which may have made another layer current.
    const auto changing = [this](void (LevelDataController::*change)()) {
        return [this, change] {
            (Model().*change)();
            RefreshLayerConfig(Model().CurrentLayerIndex());
        };
    };
    _btnAddLayer->Clicked.Add(this, changing(&LevelDataController::AddLayer));
    _btnCopyLayer->Clicked.Add(this, changing(&LevelDataController::CopyCurrentLayer));
    _btnClearLayer->Clicked.Add(this, [this, clear = changing(&LevelDataController::ClearCurrentLayer)] {
        Ask("即将清空当前Layer，确定执行这个操作吗？", clear);
    });
    _btnDeleteLayer->Clicked.Add(this, &LevelSettings::DeleteLayer);
    _btnUpLayer->Clicked.Add(this, [this] { MoveLayer(1); });
    _btnDownLayer->Clicked.Add(this, [this] { MoveLayer(-1); });
    _ddLayer->ValueChanged.Add(this, &LevelSettings::RefreshLayerConfig);
    _ddLayerColor->ValueChanged.Add(this, [this](int index) {
        Model().SetLayerColor(index);
        _gameEditorArea->RefreshLayerColor();
    });
}

void LevelSettings::HookViewControls() {
    _tgFrameLines->ValueChanged.Add(_goFrameLines, &Node::SetActive);
    _tgLastLayer->ValueChanged.Add(_gameEditorArea->GoLastLayer(), &Node::SetActive);
    _tgShowMesh->ValueChanged.Add(_rtfGrid, &Node::SetActive);
    _tgShowScrewId->ValueChanged.Add(this, [](bool on) { GamePlayController::Instance().ShowScrewId = on; });
    OnDecimal(*_ifMeshSpace, *this, [this](float space) {
        // The new spacing is stored only if it passes the test; 0.005 leaves both model and grid
        // alone. The test also keeps out zero and negative numbers, with which the loop in
        // CreateMesh would never end.
        if (space >= kFinestMesh) CreateMesh(Model().MeshSpace = space, Model().MeshAlpha);
    });
    OnDecimal(*_ifMeshAlpha, *this, [this](float alpha) {
        if (alpha > 0 && alpha <= 1) CreateMesh(Model().MeshSpace, Model().MeshAlpha = alpha);
    });
    _btnLoadBg->Clicked.Add(this, [this] {
        Model().LoadBackground(WhileAlive(this, [this] {
            _iLevelBackground->SetSprite(Model().externalBg);
            _iLevelBackground->SetEnabled(true);
        }));
    });
}

void LevelSettings::HookCommands() {
    _btnNewLevel->Clicked.Add(this, [this] {
        Ask("即将创建新的关卡，当前正在编辑中的关卡会被覆盖，确定执行这个操作吗？", [this] {
            Model().InitNew();
            RefreshAll();
        });
    });
    _btnLoadLevel->Clicked.Add(this, [this] { Model().LoadLevelData(WhileAlive(this, [this] { RefreshAll(); })); });
    _btnSaveLevel->Clicked.Add(this, [this] { AfterCheck([this] { Save(); }); });
    _btnPlay->Clicked.Add(this, [this] {
        // Emptied before the check, so the old ids are gone even if the designer then decides not
        // to play.
        _tmpPlayInfo->SetText("");
        AfterCheck([this] { StartGameTest(); });
    });
    _btnOpenDir->Clicked.Add(this, OpenLevelFolder);
    _btnCopyPlayInfo->Clicked.Add(this, [this] { Window::SetClipboard(_tmpPlayInfo->GetText()); });
}

// The model changes layer first, because the colour and the elements below are read from its
// current layer. The index must name an existing layer.
void LevelSettings::RefreshLayerConfig(int index) {
    Model().ChangeCurrentLayer(index);
    _ddLayer->ClearOptions();
    // The label is the layer's id, but the value of the dropdown is its position in the list.
    for (const LayerModel& layer : Model().CurrentLevel()->layer_list)
        _ddLayer->AddOption({std::to_string(layer.layer_id)});
    // Without notice, since this method is itself the listener of the dropdown and would call
    // itself again.
    _ddLayer->SetValueWithoutNotify(index);
    _ddLayerColor->SetValueWithoutNotify(Model().CurrentLayer()->layer_color_index);
    RefreshElements();
}

void LevelSettings::RefreshElements() {
    Hub().ScrewInit();
    Hub().JamInit();
    _gameEditorArea->RefreshLayerConfig();
}

// The boxes need their own notice; Init ends in RefreshLayerConfig, which covers screws and
// planks.
void LevelSettings::RefreshAll() {
    Hub().StageInit();
    Init();
}

void LevelSettings::MoveLayer(int diff) {
    // Worked out before the swap, which makes the top layer current. With four layers, moving
    // layer 1 up gives target 2 while the model goes to 3; the refresh then returns to the layer
    // that was moved.
    const int target = Model().CurrentLayerIndex() + diff;
    if (Model().ChangeCurrentLayerLayer(diff)) RefreshLayerConfig(target);
}

void LevelSettings::DeleteLayer() {
    // One layer must remain, as RefreshLayerConfig dereferences the current one.
    if (Model().CurrentLevel()->layer_list.size() == 1) return Ask("当前只有一个图层，无法删除！");
    Ask("即将删除当前Layer，确定执行这个操作吗？", [this] {
        Model().DeleteCurrentLayer();
        RefreshLayerConfig(Model().CurrentLayerIndex());
    });
}

// Removes the lines of the previous grid, keeping the two axes at the front, and then works
// outwards from the origin. The nodes must go at once, because the loop counts the children that
// are left.
void LevelSettings::CreateMesh(float space, float alpha) {
    while (_rtfGrid->ChildCount() > 2) DestroyNow(_rtfGrid->Child(2));
    const Node& horizontal = *_rtfGrid->Child(0);
    const Node& vertical = *_rtfGrid->Child(1);
    for (float s = space; s <= kMeshBottom; s += space) {
        // With a spacing of 4, the first round draws four lines and the second, at 8, only the one
        // at the bottom: five in all.
        if (s <= kMeshSide) CopyLine(vertical, {-s, 0}, alpha);
        if (s <= kMeshSide) CopyLine(vertical, {s, 0}, alpha);
        if (s <= kMeshTop) CopyLine(horizontal, {0, s}, alpha);
        CopyLine(horizontal, {0, -s}, alpha);
    }
}

// Without an action for OK, the dialog is a mere notice.
void LevelSettings::Ask(const std::string& question, const Action& onOk) {
    Instantiate<EditorDialog>(_goEditorDialog, GetNode().Parent())->Init(question, onOk);
}

// Goes on at once if there is no warning; otherwise only the dialog can call the action.
void LevelSettings::AfterCheck(const Action& goOn) {
    const std::string warning = GetLevelCheckWarning(Model());
    warning.empty() ? goOn() : Ask(warning, goOn);
}

void LevelSettings::Save() {
    if (!Model().HasSaved()) return WriteAndPlay();
    Ask("当前Level Name存在关卡文件，是否要覆盖原文件？", [this] { WriteAndPlay(); });
}

void LevelSettings::WriteAndPlay() {
    try {
        // File system errors derive from runtime_error and are caught here too. The return keeps a
        // test play from starting after a failed save.
        Model().SaveLevelData();
    } catch (const std::runtime_error& error) {
        return Ask(fmt::format("The level was not saved. {}", error.what()));
    }
    StartGameTest();
}

void LevelSettings::StartGameTest() {
    // A result means that play did not start, and holds the reason to show.
    if (const auto defect = EditorHost::Instance().StartTestPlay())
        Ask(fmt::format("The level cannot be played: {}.", *defect));
}

}  // namespace nuvora::NuvoraEditor
