/// The rope that the player sees between two screws: a row of small hinged bodies whose ends follow the screws.
#pragma once

#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace nuvora {

class LineRenderer;
class RigidBody;
class ScrewItem;

/// The way that a vector points; zero for one too short to point anywhere.
inline Vec2 UnitOrZero(Vec2 v) { return glm::length(v) > 1e-5f ? glm::normalize(v) : Vec2(0); }

class LineItem : public Component {
public:
    virtual void Init(const Ref<ScrewItem>& item1, const Ref<ScrewItem>& item2);
    /// From now on that end follows `other`.
    void SetConnectedTrans(const Ref<Node>& other, bool isStart);
    /// Moves it from its layer to the board's effects.
    void LiftAboveBoard();

    bool IsConnected() const { return _isConnected; }
    /// Lets go of both ends.
    void BreakLine();
    /// Breaks it, and destroys it when it has fallen out of sight.
    void Drop();

protected:
    static constexpr float kFallGravity = 1.5f;

    void DestroyWhenFallen();

    Ref<LineRenderer> _lineRenderer;
    /// From the first screw to the second.
    std::vector<Ref<RigidBody>> _points;

private:
    void OnLateUpdate() override;

    std::vector<Vec2> SaggingLine(Vec2 start, Vec2 end) const;
    void AddPoint(Vec2 position, bool isEnd);
    float Opacity() const;

    /// The length of rope to a point, and how far the curve's control point lies off the straight line.
    float _pointDivider = 0.5f;
    float _controlPointDiff = 0;
    int _minPointCount = 4;
    float _lineWidth = 0.1f;

    Ref<Node> _tfStart;
    Ref<Node> _tfEnd;
    bool _isConnected = true;

    NV_COMPONENT(LineItem, Component, _lineRenderer, _pointDivider, _controlPointDiff, _minPointCount, _lineWidth)
};

}  // namespace nuvora
