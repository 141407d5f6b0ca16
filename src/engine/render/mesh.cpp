/*
 * Builds and cuts triangle lists whose indices count from the mesh's own first vertex. Quads and
 * cut triangles are both laid out as fans: corners in order around the outline, joined to the
 * first. Code that adds vertices must therefore shift its indices by the number already there.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <array>

namespace nuvora {
namespace {

Vertex Between(const Vertex& from, const Vertex& to, float t) {
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

}  // namespace

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
}

void Mesh::AddQuad(const Rect& area, const Rect& uv, Color color) {
    // Every sprite and letter on the screen is one of these, every frame: the corners and the fan's two triangles go
    // in at once.
    const auto first = unsigned(vertices.size());
    vertices.insert(vertices.end(), {{area.min, uv.min, color},
                                     {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                                     {area.max, uv.max, color},
                                     {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::SetQuad(const Rect& area, const Rect& uv, Color color) {
    static constexpr std::array<unsigned, 6> kFan{0, 1, 2, 0, 2, 3};
    // Four vertices alone are not enough: their indices might join them otherwise, and the painter
    // takes its own quad for this fan without looking.
    if (vertices.size() != 4 || !std::ranges::equal(indices, kFan)) {
        Clear();
        return AddQuad(area, uv, color);
    }
    // The same corners as `AddQuad` makes, in the same order.
    vertices[0] = {area.min, uv.min, color};
    vertices[1] = {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color};
    vertices[2] = {area.max, uv.max, color};
    vertices[3] = {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color};
}

void Mesh::CloseFan(std::size_t first) {
    // With `first` 4 and eight vertices this adds (4, 5, 6) and (4, 6, 7); fewer than three new
    // vertices add nothing.
    for (auto next = unsigned(first + 2); next < vertices.size(); ++next) {
        indices.insert(indices.end(), {unsigned(first), next - 1, next});
    }
}

void Mesh::Append(const Mesh& other) {
    // Indices go first, while the vertex count is still the offset: onto four vertices, index 2
    // becomes 6.
    for (unsigned index : other.indices) indices.push_back(unsigned(vertices.size()) + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

// Walks each triangle's edges, keeping corners on the inner side or on the line and adding a point
// where an edge crosses. One corner inside leaves a triangle, two leave four points, none leaves
// nothing.
Mesh Mesh::Cut(Vec2 point, Vec2 inward) const {
    Mesh kept{.spriteSize = spriteSize};
    for (std::size_t triangle = 0; triangle < indices.size(); triangle += 3) {
        const std::size_t first = kept.vertices.size();
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = vertices[indices[triangle + corner]];
            const Vertex& to = vertices[indices[triangle + (corner + 1) % 3]];
            const float fromSide = glm::dot(from.position - point, inward),
                        toSide = glm::dot(to.position - point, inward);
            if (fromSide >= 0) kept.vertices.push_back(from);
            // The sides differ here, so the divisor is never zero. Distances 3 and -1 give 3 / 4
            // of the way, whatever the length of `inward`.
            if ((fromSide >= 0) != (toSide >= 0))
                kept.vertices.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        kept.CloseFan(first);
    }
    return kept;
}

}  // namespace nuvora
