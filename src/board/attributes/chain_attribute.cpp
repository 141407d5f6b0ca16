/*
 * Keeps one map entry for each chain and frees the screw once the map is empty. A flight or a
 * removal at the other end leads to BreakChainTo, which tears the chain and hands it a callback
 * that bursts a strap and erases the entry. Until that callback has run, the screw stays held.
 */
#include "board/attributes/chain_attribute.h"

#include "board/attributes/chain_item.h"
#include "board/flow/game_play_controller.h"
#include "board/state/screw_anim_item.h"
#include "board/world/game_action_center.h"
#include "engine/scene/register.h"
#include "foundation/audio/screw_audio_player.h"
#include "foundation/resources/resource_load_helper.h"

namespace nuvora {
namespace {

void Burst(std::string_view effect, const Node& at) {
    GamePlayController::Instance().SpawnEffect(ResourceLoadHelper::LoadTemplate(effect), at.WorldPosition());
}

}  // namespace

NV_REGISTER(ChainAttribute)

void ChainAttribute::AddLintItem(int id, const Ref<ChainItem>& chainItem) {
    _dicChainItem[id] = chainItem;
    // Straps fill from the front: the second chain makes the size 2 and shows strap 1. Ask
    // CanChainTo first, as at() throws past the last strap.
    _goChainPiece.at(_dicChainItem.size() - 1)->SetActive(true);
}

void ChainAttribute::RegisterAllEventListeners() {
    BaseAttribute::RegisterAllEventListeners();
    GameActionCenter::Instance().OnScrewStartMoving.Add(this, &ChainAttribute::OnScrewStartMoving);
}

void ChainAttribute::OnScrewStartMoving(const Ref<ScrewAnimItem>& animItem, Vec2 targetPos) {
    BreakChainTo(animItem->ID(), UnitOrZero(targetPos - animItem->GetNode().WorldPosition()));
}

// Tokens and hammered screws leave without a flight, and the hammer may take this screw itself.
void ChainAttribute::OnScrewCollected(int, int id) {
    if (!IsMyScrew(id)) return BreakChainTo(id, Vec2(0));
    // Walks a copy, because the callback of a break erases from the map.
    for (const auto& [other, chain] : OrderedMap(_dicChainItem)) BreakChainTo(other, Vec2(0));
}

void ChainAttribute::BreakChainTo(int id, Vec2 direction) {
    const Ref<ChainItem> chain = _dicChainItem.ValueOr(id);
    // A chain already torn but still waiting for its callback is skipped, so it breaks only once.
    if (!chain || !chain->IsConnected()) return;
    chain->BreakLineIntoPieces(direction, WhileAlive(this, [this, id] {
                                   ScrewAudioPlayer::PlayChainBreakSound();
                                   BreakLintItem();
                                   // Comes last, because BreakLintItem finds its strap by the size
                                   // before the erase.
                                   _dicChainItem.erase(id);
                               }));
}

void ChainAttribute::BreakLintItem() {
    Node& strap = *_goChainPiece.at(_dicChainItem.size() - 1);
    strap.SetActive(false);
    if (!GetNode().ActiveInTree()) return;
    Burst("Game/Effect/ChainFly_Center", *_tfParticleRoot);
    for (const Ref<Node>& end : strap.Children()) Burst("Game/Effect/ChainFly", *end);
}

}  // namespace nuvora
