/// One jam (plank) on the board. It hangs on its screws, swings on the last and falls without any; in hammer mode a tap
/// smashes it.
#pragma once

#include <vector>

#include "base/event.h"
#include "board/model/jam_model.h"
#include "board/world/jam_display_state.h"
#include "board/world/jam_look.h"
#include "engine/input/handlers.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Collider;
class PolygonCollider;
class RigidBody;
class JamRenderer;

class JamItem final : public Component, public ColliderHandler {
public:
    Event<const JamItem&> Destroyed;

    /// The shape artwork of a plank number. A level that names a shape we don't have stays playable with the first one.
    static Asset<Sprite> LoadShape(int number);

    void Init(const JamPtr& jamModel, int layerId, int layerColorIndex, JamDisplayState state);
    /// Measures `JamBounds`.
    void CheckBound();
    /// Where the holes are, in its own space, and how many screws hold it; a negative total means one for each hole.
    void SetScrewPoints(const std::vector<Vec2>& positions, int total);
    void SetDisplayState(JamDisplayState state);
    void OnConnectedScrewCollected();

    void OnColliderDown(const PointerEvent& event) override;

    const JamPtr& Model() const { return _jamModel; }
    int LayerId() const { return _layerId; }
    int ConnectedScrewCount() const { return _connectedScrewCount; }
    JamDisplayState CurrentDisplayState() const { return _displayState; }
    const Rect& JamBounds() const { return _jamBounds; }
    Vec2 ConfigPosition() const { return _jamModel->position; }
    const Ref<RigidBody>& Body() const { return _rb; }

    // In the sprite's pixels, so that they come out the same on a jam of any scale.
    float JamHoleRadius() const;
    float JamHoleEdgeWidth() const;
    Vec4 JamShadow() const;

private:
    void OnFirstFrame() override;
    void OnDestroy() override;

    void SetShape();
    void Place();
    void SetUpDisplay();
    void ShowHoles(bool shown);
    void SetHoleCells();
    void SetLook(const JamLook& look);
    Tween FadeLook(const JamLook& to, float duration);
    float Unscaled(int pixels) const;

    void StartPhysics();
    void OnTouch(Collider& other);
    void Smash(Vec2 point);

    Ref<JamRenderer> _srMain;
    Ref<RigidBody> _rb;
    Ref<PolygonCollider> _collider;

    JamPtr _jamModel;
    int _layerId = 0;
    int _connectedScrewCount = 0;
    /// The hammer has struck it.
    bool _isClicked = false;
    Vec2 _jamSize{1};
    /// Where the holes are, in pixels of the picture from its bottom left corner.
    std::vector<Vec2> _holes;
    Rect _jamBounds;
    JamDisplayState _displayState = JamDisplayState::Color;
    JamLook _coloredLook;
    JamLook _look;
    Tween _fade;

    NV_COMPONENT(JamItem, Component, _srMain, _rb, _collider)
};

}  // namespace nuvora
