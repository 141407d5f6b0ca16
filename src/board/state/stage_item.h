/// One box in the row: its body and lid, its holes and the screws in them, and the coins it throws when full.
#pragma once

#include <functional>
#include <vector>

#include "base/math.h"
#include "board/state/stage_state.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace nuvora {

class Animator;
class ParticleEmitter;
class SortingGroup;
class SpriteRenderer;
class StageHoleItem;
struct Sprite;
class Template;

/// Screws fly into a box only while it is `StillInArea`; while it is moving in they appear in it at once.
enum class StageItemState { Waiting, MovingInToArea, StillInArea, MovingOutFromArea, OutOfArea };

class StageItem final : public Component {
public:
    static constexpr int BaseLayer = 30;

    /// The body of a box for screws of that type, which shows as the box comes. Its lid and handle show only as it
    /// closes, and the box has them decoded as its last screw comes.
    static Asset<Sprite> BodyPicture(int screwType);
    /// Has that body decoded ahead, unless it is up, as a box of that type is about to come.
    static void PrefetchBody(int screwType);

    /// `onStageFull` runs once every hole shows its screw.
    void Init(StagePtr stageState, std::function<void(const Ref<StageItem>&)> onStageFull);
    const StagePtr& Model() const { return _stageState; }
    StageItemState ItemState() const { return _itemState; }
    void UpdateItemState(StageItemState state) { _itemState = state; }
    void SetSortingOrder(int order);

    void AddScrewToStageHole(int index, const ScrewPtr& screwModel, Vec2 startPos);
    /// Shows the screws that the box got from the pool before it came on screen.
    void InitClearedHoles();
    bool CollectCompleted() const;

    /// Raises it above the UI for the first level's guide. A raised box does not close until it is put back.
    void Highlight(bool highlight);
    void PlayNewAppearAnim();
    /// Drops the lid on, with a puff of sparks.
    void CloseLid();
    /// Pops a coin out of each hole and sends them to the top bar. The callback gets those holes.
    Routine PlayCoinAppearAnimation(std::function<void(const std::vector<Ref<Node>>&)> onCollectCoinAnim = {});

private:
    /// Has the lid and its handle decoded ahead of the closing, unless they are up.
    void PrefetchClosing() const;

    struct Hole {
        Ref<StageHoleItem> view;
        bool collected = false;
    };

    void AddHole(const ScrewModel& wanted);
    Ref<Node> HoleNode(int index) const;
    void PlaceScrew(int index, const ScrewPtr& screwModel);
    void OnScrewArrived(int index);
    void ReportFull();
    void OnLidShut();
    Ref<Node> PopCoin(Vec2 position);

    Ref<SpriteRenderer> _srBox;
    Ref<SpriteRenderer> _srBoxLid;
    Ref<SpriteRenderer> _srBoxHandle;
    Ref<Node> _rectHolesGroup;
    Ref<SortingGroup> _sortingGroup;
    Ref<Animator> _lidAnimator;
    Ref<ParticleEmitter> m_BoxParticle;
    Ref<ParticleEmitter> m_NewBoxParticle;
    Asset<Template> m_CoinIcon;
    Asset<Template> m_CoinParticle;

    StagePtr _stageState;
    StageItemState _itemState = StageItemState::Waiting;
    std::vector<Hole> _screwHoles;
    std::function<void(const Ref<StageItem>&)> _onStageFull;
    bool _isHighlight = false;

    NV_COMPONENT(StageItem, Component, _srBox, _srBoxLid, _srBoxHandle, _rectHolesGroup, _sortingGroup, _lidAnimator,
                 m_BoxParticle, m_NewBoxParticle, m_CoinIcon, m_CoinParticle, OnLidShut)
};

}  // namespace nuvora
