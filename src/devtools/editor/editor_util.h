/// What the editor's views share: the way to the model and the hub, numbers in fields, and pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "devtools/editor/level_data_controller.h"
#include "devtools/editor/setting_action_center.h"

namespace nuvora {
class Dropdown;
class TextInput;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

inline LevelDataController& Model() { return LevelDataController::Instance(); }
inline SettingActionCenter& Hub() { return SettingActionCenter::Instance(); }

/// When editing ends with a text that is such a number; anything else is ignored.
void OnDecimal(TextInput& field, Object& owner, std::function<void(float)> take);
void OnWholeNumber(TextInput& field, Object& owner, int least, std::function<void(int)> take);
std::optional<Vec2> ParsePoint(const std::string& x, const std::string& y);

/// As short as it can be, and with four decimals.
void ShowNumber(TextInput& field, float value);
void ShowFixed(TextInput& field, float value);

Asset<Sprite> ScrewSprite(int screwId);
/// Null, without complaint, for a shape that has no picture.
Asset<Sprite> JamSprite(int jamId);
void AddScrewOptions(Dropdown& dropdown);

}  // namespace nuvora::NuvoraEditor
