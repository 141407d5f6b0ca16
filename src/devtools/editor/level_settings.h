/// The Level tab and the toolbar: the level's own fields, its layers, the grid, and saving, loading and test play.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace nuvora {
class Button;
class Dropdown;
class Image;
class Template;
class Text;
class TextInput;
class Toggle;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class GameEditorArea;

class LevelSettings final : public Component {
private:
    void OnWake() override;
    void OnFirstFrame() override;

    /// Fills the controls from the model.
    void Init();
    void InitListeners();
    void HookLevelFields();
    void HookLayerControls();
    void HookViewControls();
    void HookCommands();

    /// Lists the layers afresh and makes that one current.
    void RefreshLayerConfig(int index);
    void RefreshElements();
    /// After another level has taken the place of the edited one.
    void RefreshAll();
    void MoveLayer(int diff);
    void DeleteLayer();
    void CreateMesh(float space, float alpha);

    void Ask(const std::string& question, const Action& onOk = {});
    /// Asks first if the level check has something to say.
    void AfterCheck(const Action& goOn);
    void Save();
    void WriteAndPlay();
    void StartGameTest();

    Ref<TextInput> _ifLevelName;
    Ref<TextInput> _ifTimeLimit;
    Ref<TextInput> _ifForceDisplayLayer;
    Ref<TextInput> _ifMeshSpace;
    Ref<TextInput> _ifMeshAlpha;
    Ref<Button> _btnNewLevel;
    Ref<Toggle> _tgIsHardLevel;
    Ref<Toggle> _tgFrameLines;
    Ref<Toggle> _tgLastLayer;
    Ref<Toggle> _tgShowScrewId;
    Ref<Toggle> _tgShowMesh;
    Ref<Dropdown> _ddLayer;
    Ref<Button> _btnAddLayer;
    Ref<Button> _btnDeleteLayer;
    Ref<Button> _btnClearLayer;
    Ref<Button> _btnUpLayer;
    Ref<Button> _btnDownLayer;
    Ref<Button> _btnCopyLayer;
    Ref<Node> _goFrameLines;
    Ref<Image> _iLevelBackground;
    Ref<Button> _btnSaveLevel;
    Ref<Button> _btnLoadLevel;
    Ref<Button> _btnOpenDir;
    Ref<Button> _btnPlay;
    Ref<Button> _btnLoadBg;
    Ref<Dropdown> _ddLayerColor;
    Ref<GameEditorArea> _gameEditorArea;
    Ref<TextInput> _ifOffsetX;
    Ref<TextInput> _ifOffsetY;
    Ref<Text> _tmpPlayInfo;
    Ref<Button> _btnCopyPlayInfo;
    /// Its first two children are the axes, which the other lines are modelled on.
    Ref<Node> _rtfGrid;
    Asset<Template> _goEditorDialog;

    NV_COMPONENT(LevelSettings, Component, _ifLevelName, _ifTimeLimit, _ifForceDisplayLayer, _ifMeshSpace, _ifMeshAlpha,
                 _btnNewLevel, _tgIsHardLevel, _tgFrameLines, _tgLastLayer, _tgShowScrewId, _tgShowMesh, _ddLayer,
                 _btnAddLayer, _btnDeleteLayer, _btnClearLayer, _btnUpLayer, _btnDownLayer, _btnCopyLayer,
                 _goFrameLines, _iLevelBackground, _btnSaveLevel, _btnLoadLevel, _btnOpenDir, _btnPlay, _btnLoadBg,
                 _ddLayerColor, _gameEditorArea, _ifOffsetX, _ifOffsetY, _tmpPlayInfo, _btnCopyPlayInfo, _rtfGrid)
};

}  // namespace nuvora::NuvoraEditor
