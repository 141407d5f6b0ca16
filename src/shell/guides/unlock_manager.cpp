/*
 * Reads from the level list which level introduces which guide, and answers unlock questions for
 * boosters by comparing that level with the player's current one. The guides already seen are a
 * separate list, loaded in Init and saved whenever it grows. Until ReadUnlockLevels has run the
 * map is empty, and a booster's unlock level then comes out as 0, the same as for one that the
 * list never names.
 */
#include "shell/guides/unlock_manager.h"

#include <algorithm>
#include <limits>

#include "board/data/game_data_controller.h"
#include "board/data/player_data_controller.h"
#include "foundation/core/save_data_helper.h"
#include "shell/guides/attribute_guide_view.h"
#include "shell/guides/attribute_unlock_view.h"
#include "shell/guides/first_level_guide_view.h"
#include "shell/home/unlock_tool_view.h"

namespace nuvora {
namespace {

constexpr std::string_view kSeenKey = "HasShownGuideIds";
constexpr std::string_view kAttributePrefix = "Attribute";

int CurrentLevel() { return PlayerDataController::Instance().CurrentLevel(); }

}  // namespace

void UnlockManager::Init() { _hasShownGuideIds = SaveDataHelper::Load<std::vector<GuideId>>(kSeenKey); }

void UnlockManager::RefreshUnlockLevels() {
    ReadUnlockLevels(GameDataController::Instance().InUseLevelConfig().LevelConfigs);
}

void UnlockManager::ReadUnlockLevels(const std::vector<LevelConfigModel>& rows) {
    _unlockLevels.clear();
    _attributeUnlockLevels.clear();
    for (const LevelConfigModel& row : rows) {
        const std::optional<GuideId> id = ParseEnum<GuideId>(row.UnlockType);
        // The first row that names a guide wins, so a later duplicate cannot move its level. Text
        // that is no GuideId is skipped.
        if (!id || _unlockLevels.contains(*id)) continue;
        _unlockLevels[*id] = row.Id;
        // Kept in row order. GetUnlockLevelRange walks this list and counts on the levels rising.
        if (row.UnlockType.starts_with(kAttributePrefix)) _attributeUnlockLevels.push_back(row.Id);
        // Once GuideCount different guides are found, the remaining rows need not be parsed.
        if (_unlockLevels.size() == GuideCount) return;
    }
}

int UnlockManager::UnlockLevel(GuideId guideId) const {
    return _unlockLevels.contains(guideId) ? _unlockLevels.at(guideId) : 0;
}

GuideId UnlockManager::GetGuideIdByUnlockLevel(int unlockLevel) const {
    for (const auto& [id, level] : _unlockLevels) {
        if (level == unlockLevel) return id;
    }
    return GuideId::None;
}

bool UnlockManager::HasGuideShowed(GuideId guideId) const {
    return std::ranges::find(_hasShownGuideIds, guideId) != _hasShownGuideIds.end();
}

void UnlockManager::OnGuideShowed(GuideId guideId) {
    if (HasGuideShowed(guideId)) return;
    _hasShownGuideIds.push_back(guideId);
    SaveDataHelper::Save(kSeenKey, _hasShownGuideIds);
}

bool UnlockManager::IsFirstLevelGuideDue() const {
    return CurrentLevel() == 1 && !HasGuideShowed(GuideId::FirstLevelGuide);
}

void UnlockManager::TryToShowFirstLevelGuide() {
    if (IsFirstLevelGuideDue()) FirstLevelGuideView::Show();
}

GuideId UnlockManager::ConvertRewardItemToGuideId(EnumRewardItem toolItem) {
    switch (toolItem) {
        case EnumRewardItem::Hole:
            return GuideId::UnlockHole;
        case EnumRewardItem::Hammer:
            return GuideId::UnlockHammer;
        case EnumRewardItem::Magnet:
            return GuideId::UnlockBox;
        default:
            return GuideId::None;
    }
}

int UnlockManager::GetToolUnlockLevel(EnumRewardItem toolItem) const {
    const GuideId id = ConvertRewardItemToGuideId(toolItem);
    return id == GuideId::None ? 0 : UnlockLevel(id);
}

bool UnlockManager::IsToolUnlocked(EnumRewardItem toolItem) const {
    return CurrentLevel() >= GetToolUnlockLevel(toolItem);
}

void UnlockManager::ShowToolUnlockView(EnumRewardItem toolItem) {
    const GuideId id = ConvertRewardItemToGuideId(toolItem);
    if (HasGuideShowed(id) || !_unlockLevels.contains(id)) return;
    // Recorded before the popup opens, so a second call already stops at the check above.
    OnGuideShowed(id);
    UnlockToolView::Show(toolItem);
}

bool UnlockManager::IsActivityUnlocked(GuideId guideId) const {
    return CurrentLevel() >= GetActivityUnlockLevel(guideId);
}

// With attribute levels 5, 12 and 20, a player on level 3 gets {1, 5}, one on level 12 gets {5,
// 12}, and one on level 21 gets {20, max}, as nothing lies ahead.
UnlockManager::LevelRange UnlockManager::GetUnlockLevelRange() const {
    int previous = 1;
    for (const int level : _attributeUnlockLevels) {
        if (level >= CurrentLevel()) return {previous, level};
        previous = level;
    }
    return {previous, std::numeric_limits<int>::max()};
}

std::string UnlockManager::GetAttributeName(GuideId guideId) {
    const std::string_view name = EnumName(guideId);
    // The min keeps the start inside the name, because substr throws when it lies past the end.
    // "None" is shorter than the prefix and gives an empty string.
    return std::string(name.substr(std::min(name.size(), kAttributePrefix.size())));
}

void UnlockManager::ShowAttributeUnlockView(GuideId guideId) { AttributeUnlockView::Show(guideId); }

void UnlockManager::ShowAttributeGuideView(GuideId guideId) {
    AttributeGuideView::Show(guideId);
    Instance().OnGuideShowed(guideId);
}

}  // namespace nuvora
