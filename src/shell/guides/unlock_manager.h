/// Knows from the level list at which level each booster and screw attribute is introduced, and remembers which guides
/// the player has seen.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "foundation/core/singleton.h"
#include "shell/guides/guide_id.h"

namespace nuvora {

enum class EnumRewardItem;
struct LevelConfigModel;

class UnlockManager final : public Singleton<UnlockManager> {
public:
    /// So many features are read from the level list.
    static constexpr size_t GuideCount = 11;

    struct LevelRange {
        int prevUnlockLevel = 0;
        int nextUnlockLevel = 0;
    };

    /// After a level list has been loaded.
    void RefreshUnlockLevels();
    void ReadUnlockLevels(const std::vector<LevelConfigModel>& rows);
    GuideId GetGuideIdByUnlockLevel(int unlockLevel) const;

    bool HasGuideShowed(GuideId guideId) const;
    void OnGuideShowed(GuideId guideId);

    /// The player is on the first level and has not been through its guide.
    bool IsFirstLevelGuideDue() const;
    void TryToShowFirstLevelGuide();

    // Boosters. One that the level list never names is there from the start, unannounced.
    static GuideId ConvertRewardItemToGuideId(EnumRewardItem toolItem);
    int GetToolUnlockLevel(EnumRewardItem toolItem) const;
    bool IsToolUnlocked(EnumRewardItem toolItem) const;
    /// Presents the booster, once.
    void ShowToolUnlockView(EnumRewardItem toolItem);

    // The home screen's entries, which all have gates of their own instead.
    int GetActivityUnlockLevel(GuideId /*guideId*/) const { return 0; }
    bool IsActivityUnlocked(GuideId guideId) const;

    // Attributes. Announcing them is switched off: none counts as unlocked, so their popups never come by themselves.
    bool IsAttributeUnlocked(GuideId /*guideId*/) const { return false; }
    GuideId GetFirstUnlockGuideId() const { return GuideId::None; }
    int GetAttributeUnlockLevel(GuideId guideId) const { return UnlockLevel(guideId); }
    /// The attribute levels on either side of the player's, which itself counts as ahead.
    LevelRange GetUnlockLevelRange() const;
    /// "Line" for `AttributeLine`.
    static std::string GetAttributeName(GuideId guideId);
    static void ShowAttributeUnlockView(GuideId guideId);
    static void ShowAttributeGuideView(GuideId guideId);

private:
    void Init() override;
    /// 0 when the level list does not name it.
    int UnlockLevel(GuideId guideId) const;

    std::vector<GuideId> _hasShownGuideIds;
    OrderedMap<GuideId, int> _unlockLevels;
    std::vector<int> _attributeUnlockLevels;
};

}  // namespace nuvora
