/// What the two leaderboard screens share: title, clock, and the list of rows with its separators, centred on the
/// player. The list appears once, in a way that each screen chooses, and ignores refreshes meanwhile. If the event is
/// over by the end of that, the result card follows. Rows are made only as they come near the viewport, except the
/// player's, which is always there.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/tween.h"
#include "liveops/framework/activity_models.h"
#include "liveops/leaderboard/token_leaderboard_list_layout.h"
#include "liveops/leaderboard/token_leaderboard_popup.h"
#include "liveops/leaderboard/token_leaderboard_rank_item_content.h"

namespace nuvora {

class ActivityClockItem;
class ScrollView;
class Template;
class TokenLeaderboardListItem;
class TokenLeaderboardRankItem;
class TokenLeaderboardRankTipItem;

class TokenLeaderboardListView : public TokenLeaderboardPopup {
protected:
    template <class View>
    static void OpenList(Activity activity, std::string from, Action onAllClosed) {
        const Ref<TokenLeaderboardListView> view = Open<View>(std::move(activity));
        if (!view) return;
        view->_from = std::move(from);
        view->_onAllClosed = std::move(onAllClosed);
    }

    void OnStart() override;
    void OnClose() override;
    /// Closes, then tells the opener.
    void Leave();

    /// The title, the clock and the places of the separators.
    void ShowTier(const TokenLeaderboardLeagueTierModel* tier);
    void FetchLeaderboard();
    virtual void InitRankItems();
    void UpdateRankItems(bool withAnim);
    /// The rank that the player's row starts from.
    virtual int RankBefore() const = 0;
    virtual void OnSelfFilled(const TopListModel& /*record*/) {}
    float ScrollPositionFor(int rank) const;
    void OrderSelfAt(int rank);

    /// Ends with `FinishAppearing`.
    virtual void PlayViewAppearAnim() = 0;
    /// Starts `_appearAnim` with the hidden items, one after another, and gives the time after the last of them.
    float QueueSlideIns();
    void FinishAppearing();
    void ShowResultIfEnded();

    Ref<ScrollView> _scroll;
    Ref<Text> _playTmp;
    TokenLeaderboardListLayout _layout;
    RankChange _change;
    Ref<TokenLeaderboardRankItem> _self;
    Tween _appearAnim;
    /// The result card has been opened.
    bool _isActivityEnded = false;

private:
    void ShowTime(int seconds);
    void FillRow(size_t index, bool withAnim);
    /// Makes the rows that are in or near the viewport.
    void MakeRowsInView();
    /// Puts a row or separator, whose place is `distance` down from the top, among its siblings in the order of
    /// their places.
    void PlaceInOrder(Node& item, float distance) const;
    float DistanceFromTop(const Node& item) const;
    void CreateSeparators(int rowCount);
    Ref<TokenLeaderboardRankTipItem> CreateSeparator(const Asset<Template>& source, float centre);
    /// Rows and separators, from the top.
    std::vector<Ref<TokenLeaderboardListItem>> ItemsInOrder() const;
    void HideWhatWillSlideIn();

    Ref<Text> _title;
    Ref<ActivityClockItem> _clockItem;
    Asset<Template> _rankItem;
    Asset<Template> _rankUpTip;
    Asset<Template> _rankDownTip;
    Action _onAllClosed;
    /// By place in the leaderboard; empty until made.
    std::vector<Ref<TokenLeaderboardRankItem>> _rankItems;
    /// What the rows show, kept for those still to be made.
    std::vector<TopListModel> _records;
    std::string _selfId;
    int _rowCount = 0;
    Ref<TokenLeaderboardRankTipItem> _upTipInstance;
    Ref<TokenLeaderboardRankTipItem> _downTipInstance;
    bool _isPlayingAppearAnim = false;

    NV_COMPONENT(TokenLeaderboardListView, TokenLeaderboardPopup, _title, _clockItem, _scroll, _playTmp, _rankItem,
                 _rankUpTip, _rankDownTip)
};

}  // namespace nuvora
