/*
 * Holds the level being edited along with what is selected in it, and carries out edits, saving
 * and loading. Records are shared between the level's lists and the selections, so an edit through
 * a selection changes the level itself, and removing a record has to drop its selection too.
 * Layers are found by index, and SettleLayers brings their ids and the selection back in line
 * after layers are removed, reordered or loaded. Loading checks a file completely before it
 * replaces the level, and a refusal is thrown for the file dialog to show.
 */
#include "devtools/editor/level_data_controller.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "base/json.h"
#include "base/strings.h"
#include "devtools/editor/file_picker.h"
#include "devtools/editor/setting_action_center.h"
#include "engine/render/sprite.h"
#include "platform/data_folder.h"
#include "platform/files.h"

namespace nuvora::NuvoraEditor {
namespace {

namespace fs = std::filesystem;

// Stands in connect_jam_id for a screw that is linked to no plank.
constexpr int kNoLink = -1;
constexpr Vec2 kNewScrewPosition{-2.5f, -4.5f};

// Signed, so that it can be compared with indexes that may be negative.
template <class T>
int Count(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// Only the colour is set. Place, id and link keep their defaults, unlike those of a layer's screw.
ScrewPtr BoxScrew(int screwId) { return std::make_shared<ScrewModel>(ScrewModel{.screw_id = screwId}); }

/// Removes one entry, and the selection with it if that was the entry.
template <class T>
void Remove(std::vector<std::shared_ptr<T>>& list, int index, std::shared_ptr<T>& selected) {
    // The checked access throws for a bad index before anything has changed, so the erase below
    // gets a valid one.
    if (list.at(index) == selected) selected = nullptr;
    list.erase(list.begin() + index);
}

void Require(bool condition, const char* complaint) {
    // The type matters: FilePicker catches std::runtime_error, shows its text and stays open.
    if (!condition) throw std::runtime_error(complaint);
}

void RequireKnownColours(const std::vector<ScrewPtr>& screws) {
    for (const ScrewPtr& screw : screws) {
        // The counting methods subscript by screw_id, so a file may bring in only numbers from 0
        // to kScrewTypeCount - 1.
        Require(screw->screw_id >= 0 && screw->screw_id < kScrewTypeCount, "A screw has an unknown colour.");
    }
}

/// What the views index by. Anything else that is wrong with a level can be mended in the editor.
void RequireEditable(const LevelModel& level) {
    // Without a layer SettleLayers would set the current index to -1, and there would be no
    // current layer to show.
    Require(!level.layer_list.empty(), "The file holds no layers.");
    for (const LayerModel& layer : level.layer_list) {
        Require(layer.layer_color_index >= 0 && layer.layer_color_index < kLayerColorCount,
                "A layer has an unknown colour.");
        RequireKnownColours(layer.screw_list);
    }
    for (const StageModel& stage : level.stage_list) {
        // AddScrew reads the first screw of a box to choose the colour of the next.
        Require(!stage.screw_list.empty(), "A box has no screws.");
        RequireKnownColours(stage.screw_list);
    }
}

std::string ReadFile(const fs::path& path) {
    const std::optional<std::string> bytes = Files::Read(path);
    Require(bytes.has_value(), "The file cannot be read.");
    return *bytes;
}

bool IsFileName(const std::string& levelName) {
    // The length is given because the set holds a null character, at which a plain literal would
    // end.
    return levelName.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

void PickFile(const FilePicker::Callback& onChosen) {
    FilePicker::ShowLoadDialog(onChosen, DataFolder::Path(), "Load", "Select");
}

}  // namespace

LevelPtr LevelDataController::CopyForPlay() const {
    LevelPtr copy = DeepCopy(_currentLevel);
    // Filled layer by layer as the loop goes on, so a screw keeps a link to a plank in its own
    // layer or an earlier one. A screw in layer 1 that is linked to a plank found only in layer 2
    // is unlinked. This happens in the copy, and the edited level keeps its links.
    std::set<int> jamIds;
    for (const LayerModel& layer : copy->layer_list) {
        for (const JamPtr& jam : layer.jam_list) jamIds.insert(jam->id);
        for (const ScrewPtr& screw : layer.screw_list) {
            if (!jamIds.contains(screw->connect_jam_id)) screw->connect_jam_id = kNoLink;
        }
    }
    return copy;
}

// Starts with one layer and one box. Later edits hold to this: DeleteCurrentLayer replaces the
// last layer with a new one, and DeleteStage refuses to remove the last box.
void LevelDataController::InitNew() {
    CreateNewLevel();
    AddLayer();
    AddStage();
}

void LevelDataController::CreateNewLevel() {
    _currentLevel = std::make_shared<LevelModel>(LevelModel{.level_name = "New Level"});
    _currentStageScrewModel = nullptr;
    // The level has to be assigned before this call, since SettleLayers goes through Level(),
    // which would otherwise come back here. With no layers yet, the current index becomes -1 until
    // AddLayer runs.
    SettleLayers();
}

LevelModel& LevelDataController::Level() {
    if (!_currentLevel) CreateNewLevel();
    return *_currentLevel;
}

// Planks and screws of all layers move by the same amount, so they keep their places relative to
// each other.
void LevelDataController::OffsetElements(Vec2 offset) {
    for (const LayerModel& layer : Level().layer_list) {
        for (const JamPtr& jam : layer.jam_list) jam->position += offset;
        for (const ScrewPtr& screw : layer.screw_list) screw->position += offset;
    }
}

// Null for an index outside the list or when there is no level, which is also what ends the loops
// that count i upwards. The pointer is good only until layer_list changes in size.
LayerModel* LevelDataController::LayerAt(int index) const {
    const bool exists = _currentLevel && index >= 0 && index < Count(_currentLevel->layer_list);
    return exists ? &_currentLevel->layer_list[index] : nullptr;
}

void LevelDataController::AddLayer() {
    std::vector<LayerModel>& layers = Level().layer_list;
    // Taken before the list grows, so with three layers the new one gets index and id 3.
    _currentLayer = Count(layers);
    layers.push_back({.layer_id = _currentLayer});
}

void LevelDataController::DeleteCurrentLayer() {
    if (!CurrentLayer()) return;
    std::vector<LayerModel>& layers = Level().layer_list;
    layers.erase(layers.begin() + _currentLayer);
    // Keeps the level from being left without a layer.
    if (layers.empty()) AddLayer();
    SettleLayers();
}

void LevelDataController::ChangeCurrentLayer(int index) {
    // Checked first, so a bad index leaves the current layer and the selections alone.
    Require(LayerAt(index), "There is no such layer.");
    _currentLayer = index;
    ClearLayerSelections();
}

bool LevelDataController::ChangeCurrentLayerLayer(int diff) {
    LayerModel* other = LayerAt(_currentLayer + diff);
    if (!other) return false;
    // The swap carries the ids along, so 0 and 1 would stand as 1 and 0 until SettleLayers numbers
    // them again.
    std::swap(Layer(), *other);
    SettleLayers();
    return true;
}

void LevelDataController::ClearCurrentLayer() {
    // Only the lists are emptied; the layer keeps its place, id and colour.
    Layer().screw_list.clear();
    Layer().jam_list.clear();
    ClearLayerSelections();
}

void LevelDataController::CopyCurrentLayer() {
    if (!CurrentLayer()) return;
    // A plain copy would share its records with the original, and editing one layer would change
    // both.
    LayerModel copy = DeepCopy(Layer());
    std::map<int, int> newJamIds;
    for (const JamPtr& jam : copy.jam_list) {
        const int id = Level().jam_id_count++;
        // The exchange hands back the old id while storing the new one. Plank 4 copied as 9 is
        // entered as 4 to 9, and a copied screw linked to 4 is then linked to 9.
        newJamIds.emplace(std::exchange(jam->id, id), id);
        jam->v_mirror = jam->h_mirror = false;
    }
    for (const ScrewPtr& screw : copy.screw_list) {
        screw->id = Level().screw_id_count++;
        // A link to a plank in another layer has no entry here and stays as it is.
        if (newJamIds.contains(screw->connect_jam_id)) screw->connect_jam_id = newJamIds[screw->connect_jam_id];
    }
    // From here on Layer() is the new layer, so the original had to be copied before. Only the
    // lists are moved over, and the new layer keeps its own id and default colour.
    AddLayer();
    Layer().jam_list = std::move(copy.jam_list);
    Layer().screw_list = std::move(copy.screw_list);
}

void LevelDataController::SetLayerColor(int index) { Layer().layer_color_index = index; }

// Has to follow each change in the order of the layers or removal of one. Three layers get the ids
// 0, 1 and 2, and the last becomes current, whichever was current before. The selected plank and
// screw are dropped, as they may lie in another layer.
void LevelDataController::SettleLayers() {
    int id = 0;
    for (LayerModel& layer : Level().layer_list) layer.layer_id = id++;
    _currentLayer = id - 1;
    ClearLayerSelections();
}

// The selected box screw belongs to no layer and is kept.
void LevelDataController::ClearLayerSelections() {
    _currentLayerJamModel = nullptr;
    _currentLayerScrewModel = nullptr;
}

void LevelDataController::AddLayerJam(int jamId) {
    // The id comes from a running count and not from the list's length, so deleting a plank does
    // not free its id for a new one that old links would then point to. The list and the selection
    // share the record.
    _currentLayerJamModel =
        std::make_shared<JamModel>(JamModel{.id = Level().jam_id_count++, .jam_id = jamId, .scale = 1});
    Layer().jam_list.push_back(_currentLayerJamModel);
}

void LevelDataController::DeleteLayerJam(int index) { Remove(Layer().jam_list, index, _currentLayerJamModel); }

// Searches all layers, since a screw may be linked to a plank outside its own. The result looks
// like "3,7", or is empty when no screw is linked.
std::string LevelDataController::GetJamConnectedScrewIds(int jamId) const {
    std::vector<std::string> ids;
    for (int i = 0; const LayerModel* layer = LayerAt(i); ++i) {
        for (const ScrewPtr& screw : layer->screw_list) {
            if (screw->connect_jam_id == jamId) ids.push_back(std::to_string(screw->id));
        }
    }
    return Join(ids, ",");
}

ScrewAttributeModel* LevelDataController::CurrentLayerScrewAttributeModel() const {
    if (!_currentLayerScrewModel) return nullptr;
    std::vector<ScrewAttributeModel>& attributes = _currentLayerScrewModel->screw_attributes;
    // The range is tested because AddLayerScrew leaves _currentAttribute as it was: with 2 left
    // over, a new screw without attributes gives null. The pointer is good only until the
    // attribute list grows.
    return _currentAttribute >= 0 && _currentAttribute < Count(attributes) ? &attributes[_currentAttribute] : nullptr;
}

void LevelDataController::AddLayerScrew(int screwId) {
    _currentLayerScrewModel = std::make_shared<ScrewModel>(ScrewModel{
        .id = Level().screw_id_count++, .screw_id = screwId, .position = kNewScrewPosition, .connect_jam_id = kNoLink});
    Layer().screw_list.push_back(_currentLayerScrewModel);
}

void LevelDataController::SelectLayerScrew(int index) {
    _currentLayerScrewModel = Layer().screw_list.at(index);
    _currentAttribute = 0;
}

void LevelDataController::DeleteLayerScrew(int index) { Remove(Layer().screw_list, index, _currentLayerScrewModel); }

void LevelDataController::AddScrewAttribute() {
    if (!_currentLayerScrewModel) return;
    // The length before the append is the new attribute's index, so the new one becomes current.
    _currentAttribute = Count(_currentLayerScrewModel->screw_attributes);
    _currentLayerScrewModel->screw_attributes.emplace_back();
}

void LevelDataController::SetScrewAttribute(ScrewAttribute screwAttribute) {
    ScrewAttributeModel* attribute = CurrentLayerScrewAttributeModel();
    if (!attribute) return;
    attribute->screw_attribute = screwAttribute;
    // A shutter starts from the parameter "0"; the other kinds keep whatever text was there.
    if (screwAttribute == ScrewAttribute::Shutter) attribute->attribute_params = std::to_string(0);
}

void LevelDataController::SetScrewAttributeParams(const std::string& param) {
    if (ScrewAttributeModel* attribute = CurrentLayerScrewAttributeModel()) attribute->attribute_params = param;
}

void LevelDataController::SetScrewLinkJamIdWithJamIndex(int screwIndex, int jamIndex) {
    // The indexes are turned into an id at once, because a plank's index shifts when an earlier
    // plank is deleted and its id does not.
    Link(Layer().screw_list.at(screwIndex), Layer().jam_list.at(jamIndex)->id);
}

void LevelDataController::DeleteScrewLinkJamIdWithJamIndex(int screwIndex, int jamIndex) {
    const ScrewPtr& screw = Layer().screw_list.at(screwIndex);
    // A screw may have been linked to another plank meanwhile. If it went from plank 4 to plank 9,
    // ending the link to 4 must leave 9 in place.
    if (screw->connect_jam_id == Layer().jam_list.at(jamIndex)->id) Link(screw, kNoLink);
}

void LevelDataController::Link(const ScrewPtr& screw, int jamId) {
    // The exchange returns the former link, so setting the same plank again raises no event.
    if (std::exchange(screw->connect_jam_id, jamId) == jamId) return;
    if (screw == _currentLayerScrewModel) SettingActionCenter::Instance().ScrewConnectedJamIdChanged();
}

// A box begins with one screw, since AddScrew needs a first one to copy the colour from.
void LevelDataController::AddStage() { Level().stage_list.push_back({{BoxScrew(0)}}); }

bool LevelDataController::DeleteStage(int stageIndex) {
    std::vector<StageModel>& stages = Level().stage_list;
    if (stages.size() == 1) return false;
    // Looked up before the erase, while the box's screws can still be compared with the selection.
    if (std::ranges::count(Stage(stageIndex), _currentStageScrewModel) > 0) _currentStageScrewModel = nullptr;
    stages.erase(stages.begin() + stageIndex);
    return true;
}

bool LevelDataController::SwapStages(int a, int b) {
    // The index b may lie past either end, such as -1 next to box 0. Nothing changes then.
    if (b < 0 || b >= Count(Level().stage_list)) return false;
    std::swap(Stage(a), Stage(b));
    return true;
}

int LevelDataController::AddScrew(int stageIndex) {
    std::vector<ScrewPtr>& screws = Stage(stageIndex);
    // The new screw takes the colour of the box's first one and becomes the selected screw.
    _currentStageScrewModel = BoxScrew(screws.front()->screw_id);
    screws.push_back(_currentStageScrewModel);
    return Count(screws) - 1;
}

void LevelDataController::DeleteScrew(int stageIndex, int index) {
    std::vector<ScrewPtr>& screws = Stage(stageIndex);
    if (screws.size() == 1) return;
    // A negative index stands for the last screw: in a box of three, -1 removes index 2. The
    // selection then goes only if it was that screw, while an explicit index clears it in any
    // case.
    Remove(screws, index < 0 ? Count(screws) - 1 : index, _currentStageScrewModel);
    if (index >= 0) _currentStageScrewModel = nullptr;
}

LevelDataController::Counts LevelDataController::CalculateScrewCount() const {
    Counts counts;
    for (int i = 0; const LayerModel* layer = LayerAt(i); ++i) {
        for (const ScrewPtr& screw : layer->screw_list) ++counts[screw->screw_id];
    }
    return counts;
}

LevelDataController::Counts LevelDataController::CalculateStageScrewCount() const {
    Counts counts;
    if (!_currentLevel) return counts;
    for (const StageModel& stage : _currentLevel->stage_list) {
        for (const ScrewPtr& screw : stage.screw_list) ++counts[screw->screw_id];
    }
    return counts;
}

fs::path LevelDataController::LevelFolder() { return DataFolder::Path() / "Level"; }

void LevelDataController::SaveLevelData() const {
    // Without a layer nothing is written; RequireEditable would refuse such a file when loading.
    if (!CurrentLayer()) return;
    // The name becomes part of the path, and a separator in it would lead to another folder.
    Require(IsFileName(_currentLevel->level_name), "A level's name cannot hold a path separator.");
    Files::Write(LevelFolder() / (_currentLevel->level_name + ".json"), ToJsonText(*_currentLevel));
}

bool LevelDataController::HasSaved() const {
    const std::string name = _currentLevel ? _currentLevel->level_name : "";
    // Applies the same test of the name as saving does, but answers false where saving throws.
    return !name.empty() && IsFileName(name) && Files::Exists(LevelFolder() / (name + ".json"));
}

void LevelDataController::LoadLevelData(const Action& onLoadComplete) {
    // The action is captured by value because the dialog is still open after this method returns.
    // If loading throws, the action is not run and the dialog shows the reason.
    PickFile([this, onLoadComplete](const fs::path& path) {
        LoadLevelFile(path);
        onLoadComplete();
    });
}

void LevelDataController::LoadBackground(const Action& onLoadComplete) {
    PickFile([this, onLoadComplete](const fs::path& path) {
        const Asset<Sprite> picture = Sprite::FromFileContent(path.filename(), ReadFile(path));
        // Checked before externalBg is assigned, so a refused file leaves the earlier background
        // in place.
        Require(picture != nullptr, "The file is not a picture.");
        externalBg = picture;
        onLoadComplete();
    });
}

void LevelDataController::LoadLevelFile(const fs::path& path) {
    const json::Origin origin(path.filename().string());
    LevelModel level = ParseJson<LevelModel>(ReadFile(path));
    // Reading and checking work on a local level, so a failure up to here leaves the current level
    // and its selections untouched.
    RequireEditable(level);
    _currentLevel = std::make_shared<LevelModel>(std::move(level));
    // The old selection points into the replaced level. SettleLayers drops the layer selections
    // but not this one.
    _currentStageScrewModel = nullptr;
    SettleLayers();
}

}  // namespace nuvora::NuvoraEditor
