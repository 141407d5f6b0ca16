/// A drawable that fills its node's rectangle and can take taps.
#pragma once

#include "base/math.h"
#include "engine/render/drawable.h"

namespace nuvora {

class Canvas;
struct Mesh;

/// On the node of an `Image`: rewrites its triangles each time they are drawn.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& mesh) const = 0;

    NV_COMPONENT(MeshEffect, Component)
};

class Graphic : public Drawable {
public:
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool on) { _raycastTarget = on; }
    /// Whether a point of the world lies in its rectangle, grown by `raycastPadding`. Masks are not asked.
    bool Contains(Vec2 worldPoint) const;

    /// Multiplied with its colour: a control's pressed or disabled look.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    /// The nearest canvas on its node or above.
    Ref<Canvas> GetCanvas() const;

    /// The size it would like from a layout. The height may depend on the width that the node has now.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

private:
    Color _tint;
    bool _raycastTarget = true;
    float _raycastPadding = 0;

    NV_COMPONENT(Graphic, Drawable, _raycastTarget, _raycastPadding)
};

}  // namespace nuvora
