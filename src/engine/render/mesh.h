/// Triangles in a node's own space, textured with one sprite.
#pragma once

#include <vector>

#include "base/math.h"

namespace nuvora {

struct Vertex {
    Vec2 position{0};
    /// Within the sprite: (0, 0) is its bottom left corner and (1, 1) its top right one.
    Vec2 uv{0};
    Color color;
};

struct Mesh {
    static constexpr Rect kWholeSprite{{0, 0}, {1, 1}};

    std::vector<Vertex> vertices;
    /// Three to a triangle, either way round.
    std::vector<unsigned> indices;
    /// How large the whole sprite would be in this mesh's space. Decides how finely it is sampled.
    Vec2 spriteSize{1};
    /// No two of its triangles overlap, so that it covers each pixel once at most.
    bool oneLayer = false;

    void Clear();
    void AddQuad(const Rect& area, const Rect& uv, Color color);
    /// Makes this mesh that one quad alone, as `Clear` and `AddQuad` would, but over the one it holds if it is a quad
    /// already: the painter draws every sprite and letter drawn whole as such a quad.
    void SetQuad(const Rect& area, const Rect& uv, Color color);
    /// Joins the vertices from `first` on into a fan around that one.
    void CloseFan(std::size_t first);
    void Append(const Mesh& other);
    /// What is left after cutting along the line through `point` and keeping the side that `inward` points to.
    Mesh Cut(Vec2 point, Vec2 inward) const;
};

}  // namespace nuvora
