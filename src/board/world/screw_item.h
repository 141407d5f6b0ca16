/// One screw on the board. It pins a jam, carries attributes, and turns a tap into a collection when nothing covers it
/// and every attribute agrees.
#pragma once

#include <functional>
#include <vector>

#include "board/model/screw_model.h"
#include "board/state/game_status.h"
#include "board/world/jam_display_state.h"
#include "engine/input/handlers.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace nuvora {

class Animator;
class BaseAttribute;
class CanvasGroup;
class CircleCollider;
class Collider;
class FixedJoint;
class JamItem;
class SortingGroup;
class SpriteRenderer;
class Text;

enum class CollectStatus { CannotClick, NoSpace, Success };

class ScrewItem final : public Component, public ColliderHandler {
public:
    /// Takes the screw off the board and sends it on, or says that there is no room.
    using TryCollectFunc = std::function<bool(const ScrewPtr&, const Ref<ScrewItem>&)>;

    /// The physics layers 12 to 31: only the twenty lowest layers of a board cover anything.
    static constexpr uint32_t jamLayerMask = ~0u << 12;

    /// The first level's guide points at this screw.
    bool IsOnGuide = false;

    void Init(const ScrewPtr& screwModel, int layerId, TryCollectFunc tryCollect, JamDisplayState state);
    /// Without a jam it stands free, and jams of its layer bump into it.
    void PinTo(const Ref<JamItem>& jam);
    Ref<JamItem> GetConnectedJam() const;

    const ScrewPtr& Model() const { return _screwModel; }
    int LayerId() const { return _layerId; }
    int SortOrder() const;
    void SetSortOrder(int order);
    JamDisplayState CurrentDisplayState() const { return _displayState; }
    void SetDisplayState(JamDisplayState state);
    /// How far it has faded in, attributes and all.
    float Opacity() const;

    // Taking it.

    /// Nothing covers it, its jam is in colour and no guide holds it back. The attributes are not asked.
    bool CanClick() const;
    Vec2 OverlapCirclePosition() const;
    /// Whatever lies over its head in higher layers.
    std::vector<Ref<Collider>> CheckOverlapedColliders() const;
    /// The question that `CheckOverlapedColliders` puts, for asking it of many screws at once.
    CircleQuery CoverQuery() const;
    CollectStatus TryCollect();
    /// Marks it taken, and tells the attributes of the board and its jam. Only the first call counts.
    void DoCollect();
    bool IsClicked() const { return _isClicked; }
    /// A rope has begun to pull it; cover no longer matters.
    void CollectByLine();
    bool CollectedByLine() const { return _collectedByLine; }

    void OnColliderDown(const PointerEvent& event) override;

    // Attributes.

    /// The part that is seen, under which attributes go so that they shake with it.
    Ref<Node> Head() const;
    void AddAttribute(const Ref<BaseAttribute>& attribute);
    /// Sets them going, once the board is complete.
    void BindAttributes();
    /// The last of that kind.
    template <class Kind>
    Ref<Kind> GetAttribute() const {
        for (auto it = _attributes.rbegin(); it != _attributes.rend(); ++it) {
            if (const Ref<Kind> found = it->template As<Kind>()) return found;
        }
        return nullptr;
    }
    /// Destroys it at once.
    void RemoveAttribute(Ref<BaseAttribute> attribute);
    bool CheckAttribute() const { return !FirstRefusing(nullptr); }
    /// The loss that the first refusing attribute stands for.
    FailType CheckAttributeFail() const;
    /// Whether it could be tapped but for this attribute.
    bool CanOtherAttributeClick(const BaseAttribute& attribute) const {
        return CanClick() && !FirstRefusing(&attribute);
    }

private:
    void OnDestroy() override;

    const BaseAttribute* FirstRefusing(const BaseAttribute* except) const;
    float OverlapRadius() const;
    /// The jams above its own layer.
    ColliderFilter CoverFilter() const;
    void ShowTokenEffect();
    void OnTapped();

    Ref<SpriteRenderer> _srMain;
    Ref<SpriteRenderer> _srCenter;
    Ref<Text> _idText;
    Ref<SortingGroup> _sortingGroup;
    Ref<CanvasGroup> _fade;
    Ref<Animator> _shake;
    Ref<Node> _tokenEffect;
    Ref<CircleCollider> _overlapCollider;
    Ref<FixedJoint> _pin;

    ScrewPtr _screwModel;
    TryCollectFunc _tryCollectFunc;
    int _layerId = 0;
    std::vector<Ref<BaseAttribute>> _attributes;
    JamDisplayState _displayState = JamDisplayState::Color;
    bool _isClicked = false;
    bool _collectedByLine = false;

    NV_COMPONENT(ScrewItem, Component, _srMain, _srCenter, _idText, _sortingGroup, _fade, _shake, _tokenEffect,
                 _overlapCollider, _pin)
};

}  // namespace nuvora
