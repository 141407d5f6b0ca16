/*
 * Draws a line through points as a textured band. `RibsAlong` turns the points into
 * cross-sections, `AddStretch` fills the space between two neighbours with quads, and `Draw` keeps
 * the finished mesh until one of its sources changes. Whatever else `BuildMesh` comes to read must
 * therefore join the comparison in `Draw`, or the band goes stale.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/register.h"

namespace nuvora {
namespace {

constexpr float kShortestStep = 1e-5f;
constexpr float kLongestMitre = 2;
constexpr float kMostTiles = 1000;

/// A cross-section of the band.
struct Rib {
    Vec2 centre;
    /// To the left edge of a band two units wide.
    Vec2 side{0};
    float distance = 0;
};

Vec2 LeftOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(from.y - to.y, to.x - from.x)); }

// The mean of two unit sides shrinks as the bend sharpens, and dividing by its length twice keeps
// the band's width. At a right angle the length is 0.71 and the side grows to 1.41. Turns beyond
// 120 degrees meet the limit, and a full reversal, which has no middle, takes the new side.
Vec2 Mitre(Vec2 before, Vec2 after) {
    const Vec2 middle = (before + after) / 2.f;
    const float length = glm::length(middle);
    return length < kShortestStep ? after : middle / length * std::min(1 / length, kLongestMitre);
}

std::vector<Rib> RibsAlong(const std::vector<Vec2>& points) {
    std::vector<Rib> ribs;
    for (Vec2 point : points) {
        if (ribs.empty()) ribs.push_back({point});
        Rib& last = ribs.back();
        const float distance = last.distance + glm::distance(last.centre, point);
        // Skips repeated points, which have no direction to normalise. Written as a negation, it
        // rejects NaN too.
        if (!(distance - last.distance > kShortestStep)) continue;
        const Vec2 side = LeftOf(last.centre, point);
        last.side = ribs.size() == 1 ? side : Mitre(last.side, side);
        ribs.push_back({point, side, distance});
    }
    return ribs;
}

/// Shared textures cannot wrap, so a stretch is cut wherever the sprite starts again.
void AddStretch(Mesh& mesh, const Rib& from, const Rib& to, Color color) {
    const float start = from.distance / mesh.spriteSize.x, end = to.distance / mesh.spriteSize.x;
    // A stretch from 0.5 to 2.2 tiles becomes three quads: 0.5 to 1, 1 to 2 and 2 to 2.2.
    // Subtracting `tile` keeps each one's texture coordinate within 0 to 1.
    for (int tile = FloorToInt(start); tile < CeilToInt(end); ++tile) {
        const auto addCorner = [&](float along, float v) {
            const float t = InverseLerp(start, end, along);
            const Vec2 across = Lerp(from.side, to.side, t) * (mesh.spriteSize.y * (v - 0.5f));
            mesh.vertices.push_back({Lerp(from.centre, to.centre, t) + across, {along - float(tile), v}, color});
        };
        const float first = std::max(start, float(tile)), last = std::min(end, float(tile + 1));
        for (Vec2 corner : {Vec2(first, 0), Vec2(last, 0), Vec2(last, 1), Vec2(first, 1)})
            addCorner(corner.x, corner.y);
        mesh.CloseFan(mesh.vertices.size() - 4);
    }
}

}  // namespace

NV_REGISTER(LineRenderer)

Mesh LineRenderer::BuildMesh() const {
    const std::vector<Rib> ribs = RibsAlong(_points);
    if (ribs.size() < 2) return {};
    const float length = ribs.back().distance;
    const float tileLength = _sprite && _tiled ? _width * _sprite->size.x / _sprite->size.y : length;
    // With a width of 10, a sprite of 40 by 20 repeats every 20 units. The lower bound limits a
    // long, thin line to about `kMostTiles` repeats by stretching them.
    Mesh mesh{.spriteSize = {std::max(tileLength, length / kMostTiles), _width}};
    for (std::size_t i = 1; i < ribs.size(); ++i) AddStretch(mesh, ribs[i - 1], ribs[i], GetColor());
    return mesh;
}

void LineRenderer::Draw(Painter& painter) const {
    if (_worldSpace) painter.SetTransform({});
    const Sprite* sprite = _sprite.get();
    const Vec2 spriteSize = sprite ? sprite->size : Vec2(0);
    if (_built.points != _points || _built.width != _width || _built.sprite != sprite ||
        _built.spriteSize != spriteSize || _built.tiled != _tiled || _built.color != GetColor()) {
        _built.points = _points;  // into the memory of the last
        _built.width = _width;
        _built.sprite = sprite;
        _built.spriteSize = spriteSize;
        _built.tiled = _tiled;
        _built.color = GetColor();
        _built.mesh = BuildMesh();
    }
    painter.DrawMesh(sprite, _built.mesh);
}

}  // namespace nuvora
