/// Every event of the bus, with what it carries.
#pragma once

#include <string>
#include <string_view>

#include "base/ref.h"

namespace nuvora {

class Node;
enum class EnumRewardItem;
enum class GameStatus;
enum class SystemLanguage;
enum class TypeOfActivity;

/// The name of a bus event. Carrying the payload in the type lets the compiler match raisers with listeners.
template <class... Payload>
struct BusEvent {
    std::string_view name;
};

namespace Events {

// Views.
/// The new view; empty when its template was missing.
inline constexpr BusEvent<Ref<Node>> PopUpViewOpened{"PopUpViewOpened"};
inline constexpr BusEvent<Ref<Node>> OnPopUpViewClosed{"OnPopUpViewClosed"};
/// The page that the player came from.
inline constexpr BusEvent<std::string> OnBackToHomeView{"OnBackToHomeView"};
inline constexpr BusEvent<SystemLanguage> OnLanguageChanged{"OnLanguageChanged"};
inline constexpr BusEvent<> ClickPermissionChanged{"ClickPermissionChanged"};

// The player.
/// The new balance.
inline constexpr BusEvent<int> OnCoinChanged{"OnCoinChanged"};
inline constexpr BusEvent<EnumRewardItem> OnToolNumChanged{"OnToolNumChanged"};
inline constexpr BusEvent<> OnPlayerLevelChanged{"OnPlayerLevelChanged"};
inline constexpr BusEvent<> OnAvatarChanged{"OnAvatarChanged"};

// In a level.
inline constexpr BusEvent<GameStatus> OnGameStateChanged{"OnGameStateChanged"};
inline constexpr BusEvent<> OnCollectScrewItem{"OnCollectScrewItem"};
inline constexpr BusEvent<> OnScrewDestroyed{"OnScrewDestroyed"};
inline constexpr BusEvent<> OnJamDestroyed{"OnJamDestroyed"};
inline constexpr BusEvent<> OnHolderScrewCheck{"OnHolderScrewCheck"};
inline constexpr BusEvent<> OnFirstStageFulled{"OnFirstStageFulled"};
/// Whether the booster's button still shows as usable.
inline constexpr BusEvent<bool> OnHoleAdded{"OnHoleAdded"};
inline constexpr BusEvent<bool> OnBoxAdded{"OnBoxAdded"};

// Flying rewards.
inline constexpr BusEvent<> PlayCoinChangedAnim{"PlayCoinChangedAnim"};
inline constexpr BusEvent<> PlayGetCoinAnim{"PlayGetCoinAnim"};
inline constexpr BusEvent<EnumRewardItem> OnToolFlyArrived{"OnToolFlyArrived"};
inline constexpr BusEvent<> OnLeaderboardTokenFlyAnimCompleted{"OnLeaderboardTokenFlyAnimCompleted"};
inline constexpr BusEvent<> OnGetGoalAnimEnd{"OnGetGoalAnimEnd"};
inline constexpr BusEvent<> TokenLeaderboardGetGoalAnimation{"TokenLeaderboardGetGoalAnimation"};

// The shop and the daily rewards.
inline constexpr BusEvent<> OnNoAdProductPurchaseSuccess{"OnNoAdProductPurchaseSuccess"};
inline constexpr BusEvent<> OnGameShopViewClosed{"OnGameShopViewClosed"};
inline constexpr BusEvent<> OnFreeSpinChanged{"OnFreeSpinChanged"};
inline constexpr BusEvent<> OnTodayLoginSuccess{"OnTodayLoginSuccess"};
/// The kind of goal, and how many steps were made towards it.
inline constexpr BusEvent<int, int> OnDailyQuestGetGoal{"OnDailyQuestGetGoal"};

// Activities.
inline constexpr BusEvent<TypeOfActivity> OnActivityOpened{"m_a_oao"};
inline constexpr BusEvent<TypeOfActivity> OnActivityClosed{"m_a_oac"};
inline constexpr BusEvent<TypeOfActivity> OnActivityJoined{"m_a_oaj"};

}  // namespace Events
}  // namespace nuvora
