/*
 * Copies the activity's snapshot into `_records` and turns records into rows on demand, at places
 * that `_layout` gives. `FillRow` is the one place where rows are made and refilled; a refresh
 * calls it for existing rows and the player's, scrolling for those that come near. `ShowTier` has
 * to set the layout before any row is filled. The first successful `InitRankItems` also adds the
 * separators and starts the appearance; until `FinishAppearing`, `_isPlayingAppearAnim` turns
 * later calls away.
 */
#include "liveops/leaderboard/token_leaderboard_list_view.h"

#include "engine/scene/register.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/scroll_view.h"
#include "foundation/core/scene_object_extension.h"
#include "foundation/core/time_utils.h"
#include "foundation/ui/set_safe_area_tool.h"
#include "liveops/framework/activity_clock_item.h"
#include "liveops/leaderboard/token_leaderboard_activity.h"
#include "liveops/leaderboard/token_leaderboard_claim_show_view.h"
#include "liveops/leaderboard/token_leaderboard_rank_item.h"
#include "liveops/leaderboard/token_leaderboard_rank_tip_item.h"

namespace nuvora {
namespace {

constexpr float kListWidth = 1080;
constexpr float kSlideStagger = 3 / 60.f;
constexpr float kRowMoveTime = 0.25f;
/// How far beyond the viewport rows are made: enough for a row that moves in by a place and a separator, and for
/// the distance a fling scrolls in a frame.
constexpr float kMadeBeyondView = 2 * (TokenLeaderboardListLayout::ItemHeight + TokenLeaderboardListLayout::Spacing);

}  // namespace

NV_REGISTER(TokenLeaderboardListView)

void TokenLeaderboardListView::OnStart() {
    _scroll->ValueChanged.Add(this, [this](Vec2) { MakeRowsInView(); });
    _activity->OnLeaderboardViewShowed();
    _activity->OnRefreshPlayerInfo.Add(this, &TokenLeaderboardListView::InitRankItems);
    if (const Ref<CountDownTimer> countDown = _activity->CountDown()) {
        countDown->OnSecond.Add(this, &TokenLeaderboardListView::ShowTime);
        countDown->OnCountdownEnd.Add(this, [this] { _activity->TryToFetchLeaderboardInfo(); });
    }
}

// Undoes what `OnStart` registered with the activity and its timer, since both can go on without
// this view. Killing the sequence drops slide-ins that are still queued.
void TokenLeaderboardListView::OnClose() {
    _activity->OnLeaderboardViewClosed();
    _activity->OnRefreshPlayerInfo.RemoveAll(this);
    if (const Ref<CountDownTimer> countDown = _activity->CountDown()) {
        countDown->OnSecond.RemoveAll(this);
        countDown->OnCountdownEnd.RemoveAll(this);
    }
    _appearAnim.Kill();
}

void TokenLeaderboardListView::Leave() {
    // Taken out of the member before closing, so the callback runs after `Close` without relying
    // on the view's fields, and a second call finds nothing to run.
    const Action then = std::exchange(_onAllClosed, {});
    Close();
    if (then) then();
}

void TokenLeaderboardListView::ShowTier(const TokenLeaderboardLeagueTierModel* tier) {
    ShowTime(_activity->IsTimeUp() ? 0 : _activity->RemainingSeconds());
    // Without a tier the clock is still right, while title and layout stay as they were; a fresh
    // layout has no separators.
    if (!tier) return;
    _layout = TokenLeaderboardListLayout(*tier, _activity->LeagueTierMax());
    SceneObjectExtension::SetLocalText(_title, tier->rank_name);
}

void TokenLeaderboardListView::ShowTime(int seconds) {
    _clockItem->SetTime(TimeUtils::GetEventCountdownFormat(seconds, "Finished"));
}

// The list stays hidden until there is data. After a final fetch the stored result is shown at
// once; otherwise `OnRefreshPlayerInfo` leads to `InitRankItems`.
void TokenLeaderboardListView::FetchLeaderboard() {
    _scroll->GetNode().SetActive(false);
    if (_activity->HasFetchedEnd()) return InitRankItems();
    _activity->TryToFetchLeaderboardInfo();
}

void TokenLeaderboardListView::InitRankItems() {
    if (_isPlayingAppearAnim || !_activity->ActivityPlayerInfo()) return;
    _scroll->GetNode().SetActive(true);
    UpdateRankItems(false);
    if (_change.hasBeenShown) return;
    // Reached only before the first appearance ends, and the flag below blocks a second pass, so
    // separators are made once. They must exist before hiding, which covers them too.
    CreateSeparators(_rowCount);
    HideWhatWillSlideIn();
    OrderSelfAt(_change.DisplayedRank(_change.currentRank));
    // Raised before the animation starts, because an animation that finishes at once clears it
    // through `FinishAppearing`.
    _isPlayingAppearAnim = true;
    PlayViewAppearAnim();
}

void TokenLeaderboardListView::UpdateRankItems(bool withAnim) {
    const ActivityPlayerInfoModel& snapshot = *_activity->ActivityPlayerInfo();
    // The ranks are set before any row is filled, since each row derives its displayed rank from
    // `_change`.
    _change.currentRank = snapshot.rank;
    _change.lastRank = RankBefore();
    _self = nullptr;
    _records = snapshot.top_list;
    _selfId = snapshot.user_id;
    _rowCount = static_cast<int>(_records.size());
    // The slots only grow. If a refresh brings 8 records after 10, the last two rows are
    // deactivated below and kept for a longer list later.
    _rankItems.resize(std::max(_rankItems.size(), _records.size()));
    for (int i = 0; i < _rowCount; ++i) {
        if (_rankItems[i] || _records[i].user_id == _selfId) FillRow(i, withAnim);
    }
    for (size_t i = _rowCount; i < _rankItems.size(); ++i) {
        if (_rankItems[i]) _rankItems[i]->GetNode().SetActive(false);
    }
    // Size and safe area come before the scroll position, which is a fraction of the content
    // height beyond the viewport and is computed from the viewport's size.
    _scroll->Content()->SetSize({kListWidth, _layout.ContentHeight(_rowCount)});
    if (const auto safeArea = _scroll->GetNode().GetInParents<SetSafeAreaTool>()) safeArea->ApplySafeArea();
    _scroll->SetVerticalPosition(ScrollPositionFor(_change.DisplayedRank(_change.currentRank)));
    // Called directly, so that rows are made even if setting the scroll position changes nothing.
    MakeRowsInView();
}

// A slot belongs to a place in the leaderboard, not to a user: after a refresh the same row may
// show somebody else. Expects `index` to be below `_rowCount`.
void TokenLeaderboardListView::FillRow(size_t index, bool withAnim) {
    const TopListModel& record = _records[index];
    Ref<TokenLeaderboardRankItem>& slot = _rankItems[index];
    // A row made now has nowhere to move from.
    const bool made = !slot;
    if (made) slot = Instantiate<TokenLeaderboardRankItem>(_rankItem, _scroll->Content());
    const Ref<TokenLeaderboardRankItem> row = slot;
    row->GetNode().SetActive(true);
    row->Init(record, _activity->GetRewardInfo(record.rank), _change, withAnim && !made);
    // Uses the displayed rank that `Init` has just set, so during a climb the row stands where the
    // player last saw it. The sign flips because layout distances grow downwards and y grows
    // upwards.
    const Vec2 place{0, -_layout.RowCentre(row->Rank())};
    if (withAnim && !made) {
        Tween::AnchorMoveTo(row, place, kRowMoveTime);
    } else {
        row->GetNode().SetPosition(place);
    }
    if (made) PlaceInOrder(row->GetNode(), _layout.RowCentre(row->Rank()));
    if (record.user_id != _selfId) return;
    _self = row;
    OnSelfFilled(record);
}

// Makes missing rows whose extent touches the widened viewport. The margin is 2 * 194 = 388, so
// with the viewport's bottom at 320 the limit is 708, and a row from 700 to 889 is made.
void TokenLeaderboardListView::MakeRowsInView() {
    const Rect viewport = _scroll->Viewport()->WorldRect();
    const Node& content = *_scroll->Content();
    // Distances down from the top of the list, as the layout measures them.
    const float top = -content.ToLocal({viewport.min.x, viewport.max.y}).y - kMadeBeyondView;
    const float bottom = -content.ToLocal({viewport.min.x, viewport.min.y}).y + kMadeBeyondView;
    for (int i = 0; i < _rowCount; ++i) {
        if (_rankItems[i]) continue;
        // Tests the place where `FillRow` will put the row, which during a climb differs from its
        // real rank.
        const float centre = _layout.RowCentre(_change.DisplayedRank(_records[i].rank));
        const float half = TokenLeaderboardListLayout::ItemHeight / 2;
        if (centre + half >= top && centre - half <= bottom) FillRow(i, false);
    }
}

// Counts the siblings that stand no farther down than the item and stops at the first that does,
// so the others must already be in order. The item itself is skipped, which gives the index it has
// once taken out and put back. On a tie it goes last.
void TokenLeaderboardListView::PlaceInOrder(Node& item, float distance) const {
    int index = 0;
    for (const auto& sibling : _scroll->Content()->RawChildren()) {
        if (sibling.get() == &item) continue;
        if (DistanceFromTop(*sibling) > distance) break;
        ++index;
    }
    item.SetSiblingIndex(index);
}

float TokenLeaderboardListView::DistanceFromTop(const Node& item) const {
    // Taken from the rank and not from the position, because a refresh may still be moving the row
    // towards its place.
    if (const auto* row = item.FindRaw<TokenLeaderboardRankItem>()) return _layout.RowCentre(row->Rank());
    // Separators stay where they are put.
    return -item.Position().y;
}

float TokenLeaderboardListView::ScrollPositionFor(int rank) const {
    return _layout.ScrollPositionFor(rank, _rowCount, _scroll->Viewport()->Size().y);
}

// Changes the order among siblings only; the row's position stays as it is.
void TokenLeaderboardListView::OrderSelfAt(int rank) {
    if (_self) PlaceInOrder(_self->GetNode(), _layout.RowCentre(rank));
}

void TokenLeaderboardListView::CreateSeparators(int rowCount) {
    if (_layout.HasUpTip()) {
        _upTipInstance = CreateSeparator(_rankUpTip, _layout.UpTipCentre());
        _upTipInstance->Init(1, _layout.PromoteTop());
    }
    if (_layout.HasDownTip()) {
        _downTipInstance = CreateSeparator(_rankDownTip, _layout.DownTipCentre());
        _downTipInstance->Init(_layout.DemoteFrom(), rowCount);
    }
}

Ref<TokenLeaderboardRankTipItem> TokenLeaderboardListView::CreateSeparator(const Asset<Template>& source,
                                                                           float centre) {
    const Ref<Node> node = Instantiate(source, _scroll->Content());
    // The height is forced to the one that the layout reserves, so the separator fills its gap
    // exactly.
    node->SetSize({node->Size().x, TokenLeaderboardListLayout::ItemTipHeight});
    node->SetPosition({0, -centre});
    PlaceInOrder(*node, centre);
    return node->Get<TokenLeaderboardRankTipItem>();
}

// With 10 rows, promotion up to 3 and demotion from 8, this gives ranks 1 to 3, the upper
// separator, 4 to 7, the lower one, then 8 to 10. Rows not made yet are skipped.
std::vector<Ref<TokenLeaderboardListItem>> TokenLeaderboardListView::ItemsInOrder() const {
    std::vector<Ref<TokenLeaderboardListItem>> items;
    for (int rank = 1; rank <= _rowCount; ++rank) {
        if (_downTipInstance && rank == _layout.DemoteFrom()) items.push_back(_downTipInstance);
        if (_rankItems[rank - 1]) items.push_back(_rankItems[rank - 1]);
        if (_upTipInstance && rank == _layout.PromoteTop()) items.push_back(_upTipInstance);
    }
    return items;
}

void TokenLeaderboardListView::HideWhatWillSlideIn() {
    // In a climb nothing is hidden, so `QueueSlideIns` finds nothing to queue and returns 0.
    if (_change.IsClimb()) return;
    const Rect viewport = _scroll->Viewport()->WorldRect();
    for (const auto& item : ItemsInOrder()) {
        // Hiding also marks the item for `QueueSlideIns`. Items outside the viewport stay visible
        // and simply stand in their places.
        if (item->GetNode().WorldRect().Overlaps(viewport)) item->Hide();
    }
}

float TokenLeaderboardListView::QueueSlideIns() {
    _appearAnim = Tween::Sequence(this);
    int queued = 0;
    for (const auto& item : ItemsInOrder()) {
        // Starts are 0.05 s apart: four hidden items start at 0, 0.05, 0.1 and 0.15 s, and the
        // result is 0.2 s. The last one is still sliding then, as its slide takes 0.5 s of its
        // own.
        if (item->IsHide()) _appearAnim.InsertCallback(queued++ * kSlideStagger, [item] { item->PlayAppearAnim(); });
    }
    return queued * kSlideStagger;
}

// From here `DisplayedRank` returns real ranks, and `InitRankItems` accepts refreshes again
// without replaying the appearance.
void TokenLeaderboardListView::FinishAppearing() {
    _change.hasBeenShown = true;
    _isPlayingAppearAnim = false;
}

void TokenLeaderboardListView::ShowResultIfEnded() {
    // The view may have been closed by the time its appearance ends, and then no card may open
    // over whatever came next.
    if (IsClosed() || !_activity->IsTimeUp()) return;
    // The server's clock may have ended the event since the list was filled, which settles nothing by itself.
    _activity->TryToFetchLeaderboardInfo();
    _isActivityEnded = true;
    TokenLeaderboardClaimShowView::Show(_activity);
}

}  // namespace nuvora
