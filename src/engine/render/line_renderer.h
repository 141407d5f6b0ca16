/// A band along a row of points, plain or with a sprite laid along it from left to right.
#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace nuvora {

class LineRenderer final : public Drawable {
public:
    const std::vector<Vec2>& Points() const { return _points; }
    void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    /// Whether points and width are the world's (the default) or the node's.
    void SetWorldSpace(bool on) { _worldSpace = on; }
    void SetSprite(Asset<Sprite> sprite) { _sprite = std::move(sprite); }

    Mesh BuildMesh() const;
    void Draw(Painter& painter) const override;

private:
    std::vector<Vec2> _points;
    float _width = 0.1f;
    bool _worldSpace = true;
    Asset<Sprite> _sprite;
    /// Repeats the sprite in its own proportions instead of stretching it once.
    bool _tiled = true;

    /// The band last drawn, with what it was built from: a rope's points mostly stay where they were from one frame
    /// to the next, and comparing them costs less than building the band again.
    struct Built {
        std::vector<Vec2> points;
        float width = 0;
        const Sprite* sprite = nullptr;
        Vec2 spriteSize{0};
        bool tiled = false;
        Color color;
        Mesh mesh;
    };
    mutable Built _built;

    NV_COMPONENT(LineRenderer, Drawable, _points, _width, _worldSpace, _sprite, _tiled)
};

}  // namespace nuvora
