/// The editor's model: the level being edited, what is selected in it, and its file. It knows no view. An operation on
/// a selection does nothing while there is none; an index that names nothing throws.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "board/model/level_model.h"
#include "devtools/editor/jam_physics_preset.h"
#include "engine/assets/asset.h"
#include "foundation/core/singleton.h"

namespace nuvora {
struct Sprite;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class LevelDataController final : public Singleton<LevelDataController> {
public:
    /// The spacing of the grid that screws snap to, in world units, and the opacity of its lines.
    float MeshSpace = 1;
    float MeshAlpha = 1;
    /// A picture to trace.
    Asset<Sprite> externalBg;

    // The level.

    const LevelPtr& CurrentLevel() const { return _currentLevel; }
    /// The game recolours and rewrites the level that it plays, so it gets a record of its own. In it, a screw that
    /// pins a plank which is not there pins nothing.
    LevelPtr CopyForPlay() const;
    /// One empty layer, and one box with one screw.
    void InitNew();
    void SetLevelName(const std::string& levelName) { Level().level_name = levelName; }
    void SetTimeLimit(int timeLimit) { Level().time_limit = timeLimit; }
    void SetIsHardLevel(bool isHard) { Level().is_hard = isHard; }
    void SetForcedDisplayLayer(int forcedDisplayLayer) { Level().force_display_layer = forcedDisplayLayer; }
    /// These move every plank and screw of every layer.
    void DoElementOffsetX(float x) { OffsetElements({x, 0}); }
    void DoElementOffsetY(float y) { OffsetElements({0, y}); }

    // Layers. The pointers are for use on the spot.

    LayerModel* CurrentLayer() const { return LayerAt(_currentLayer); }
    /// The one below the current layer.
    LayerModel* GetLastLayer() const { return LayerAt(_currentLayer - 1); }
    int CurrentLayerIndex() const { return _currentLayer; }
    void AddLayer();
    void DeleteCurrentLayer();
    void ChangeCurrentLayer(int index);
    /// Swaps the layer with the one `diff` places further up, if there is one, and makes the top layer current.
    bool ChangeCurrentLayerLayer(int diff);
    void ClearCurrentLayer();
    /// To a new top layer, with fresh ids.
    void CopyCurrentLayer();
    void SetLayerColor(int index);

    // Planks of the current layer.

    const JamPtr& CurrentLayerJamModel() const { return _currentLayerJamModel; }
    void AddLayerJam(int jamId);
    void SelectLayerJam(int index) { _currentLayerJamModel = Layer().jam_list.at(index); }
    /// Its screws keep their links; the level check reports those.
    void DeleteLayerJam(int index);
    void ChangeJamPosition(Vec2 position) { Write(_currentLayerJamModel, &JamModel::position, position); }
    void SetJamRotation(float rotation) { Write(_currentLayerJamModel, &JamModel::rotation, rotation); }
    void SetJamIsLock(bool isLock) { Write(_currentLayerJamModel, &JamModel::is_lock, isLock); }
    void SetJamScale(float scale) { Write(_currentLayerJamModel, &JamModel::scale, scale); }
    /// The ids of the screws that pin it, joined by commas.
    std::string GetJamConnectedScrewIds(int jamId) const;

    const JamPhysicsPreset& GetJamPhysicsPreset() const { return _jamPhysicsPreset; }
    void SetJamGravity(float gravity) { _jamPhysicsPreset.gravityScale = gravity; }
    void SetJamAngularDrag(float angularDrag) { _jamPhysicsPreset.angularDrag = angularDrag; }
    void SetJamMass(float mass) { _jamPhysicsPreset.mass = mass; }
    void SetJamAutoMass(bool autoMass) { _jamPhysicsPreset.useAutoMass = autoMass; }
    void SetJamShadowOffset(float x, float y) { _jamPhysicsPreset.shadowOffset = {x, y}; }

    // Screws of the current layer.

    const ScrewPtr& CurrentLayerScrewModel() const { return _currentLayerScrewModel; }
    ScrewAttributeModel* CurrentLayerScrewAttributeModel() const;
    void AddLayerScrew(int screwId);
    void SelectLayerScrew(int index);
    void DeleteLayerScrew(int index);
    void ChangeScrewPosition(Vec2 position) { Write(_currentLayerScrewModel, &ScrewModel::position, position); }
    void ChangeCurrentScrewId(int id) { Write(_currentLayerScrewModel, &ScrewModel::screw_id, id); }
    void AddScrewAttribute();
    void ChangeCurrentScrewAttribute(int index) { _currentAttribute = index; }
    /// A shutter starts open.
    void SetScrewAttribute(ScrewAttribute screwAttribute);
    void SetScrewAttributeParams(const std::string& param);
    void SetScrewLinkJamId(int jamId) { Write(_currentLayerScrewModel, &ScrewModel::connect_jam_id, jamId); }
    void SetScrewLinkJamIdWithJamIndex(int screwIndex, int jamIndex);
    /// Only if the screw is linked to that very plank.
    void DeleteScrewLinkJamIdWithJamIndex(int screwIndex, int jamIndex);

    // Boxes. A level keeps its last box, and a box its last screw.

    const std::vector<StageModel>& StageModels() { return Level().stage_list; }
    const ScrewPtr& CurrentStageScrew() const { return _currentStageScrewModel; }
    void AddStage();
    bool DeleteStage(int stageIndex);
    bool UpStageIndex(int stageIndex) { return SwapStages(stageIndex, stageIndex - 1); }
    bool DownStageIndex(int stageIndex) { return SwapStages(stageIndex, stageIndex + 1); }
    /// In the colour of the box's first screw. Selects it and gives its index.
    int AddScrew(int stageIndex);
    /// A negative index means the last.
    void DeleteScrew(int stageIndex, int index);
    void SelectScrew(int stageIndex, int index) { _currentStageScrewModel = Stage(stageIndex).at(index); }
    void ChangeSelectedScrewId(int id) { Write(_currentStageScrewModel, &ScrewModel::screw_id, id); }

    // Counts by colour.

    int GetLayerScrewCount(int screwId) const { return CalculateScrewCount()[screwId]; }
    int GetStageScrewCount(int screwId) const { return CalculateStageScrewCount()[screwId]; }
    bool IsScrewMatched() const { return CalculateScrewCount() == CalculateStageScrewCount(); }

    // Files. Failures are thrown, and leave the level as it was.

    static std::filesystem::path LevelFolder();
    void SaveLevelData() const;
    bool HasSaved() const;
    /// These two ask for a file, and call back only when it has been read.
    void LoadLevelData(const Action& onLoadComplete);
    void LoadBackground(const Action& onLoadComplete);
    void LoadLevelFile(const std::filesystem::path& path);

private:
    using Counts = std::map<int, int>;

    template <class Model, class T>
    static void Write(const std::shared_ptr<Model>& selected, T Model::*field, T value) {
        if (selected) (*selected).*field = value;
    }

    void CreateNewLevel();
    LevelModel& Level();
    LayerModel* LayerAt(int index) const;
    LayerModel& Layer() { return Level().layer_list.at(_currentLayer); }
    std::vector<ScrewPtr>& Stage(int index) { return Level().stage_list.at(index).screw_list; }
    /// Numbers the layers afresh and makes the top one current.
    void SettleLayers();
    void ClearLayerSelections();
    void OffsetElements(Vec2 offset);
    void Link(const ScrewPtr& screw, int jamId);
    bool SwapStages(int a, int b);
    Counts CalculateScrewCount() const;
    Counts CalculateStageScrewCount() const;

    LevelPtr _currentLevel;
    int _currentLayer = -1;
    JamPtr _currentLayerJamModel;
    ScrewPtr _currentLayerScrewModel;
    /// An index into the selected screw's attributes.
    int _currentAttribute = -1;
    ScrewPtr _currentStageScrewModel;
    JamPhysicsPreset _jamPhysicsPreset;
};

}  // namespace nuvora::NuvoraEditor
