// The picture is cut into rows, and each row into the stretches that the plank comes near.
#include "board/world/jam_renderer.h"

#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/scene/register.h"

namespace nuvora {
namespace {

/// How far the shadow falls beyond the outline, and the height of a row, in pixels of the sprite.
constexpr float kShadowReach = 14;
constexpr float kRowHeight = 80;
/// Without a shadow a plank reaches no further than this. Its smoothed edge ends half a screen pixel beyond its field's
/// edge, which may lie this much beyond the outline: the outlines are within two pixels of the drawn edge, and the
/// field is smoothed between texels four pixels apart.
constexpr float kEdgeReach = 10;
constexpr float kFieldBeyondOutline = 2 + 5.7f;

struct Span {
    float from;
    float to;
};
using Row = std::vector<Span>;

float XAt(Vec2 a, Vec2 b, float y) { return a.y == b.y ? a.x : Lerp(a.x, b.x, InverseLerp(a.y, b.y, y)); }

Row Merged(Row spans, float reach) {
    std::ranges::sort(spans, {}, &Span::from);
    Row merged;
    for (const Span span : spans) {
        if (merged.empty() || span.from - reach > merged.back().to) merged.push_back({span.from - reach, span.from});
        merged.back().to = std::max(merged.back().to, span.to + reach);
    }
    return merged;
}

/// Between two heights, the shape spans what its edges span there and what lies inside it on the way across.
Row SpansBetween(const Sprite& sprite, float bottom, float top) {
    const float middle = (bottom + top) / 2;
    Row spans;
    std::vector<float> crossings;
    for (const auto& outline : sprite.outlines) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            if (std::max(a.y, b.y) < bottom || std::min(a.y, b.y) > top) continue;
            const float low = XAt(a, b, bottom), high = a.y == b.y ? b.x : XAt(a, b, top);
            spans.push_back({std::min(low, high), std::max(low, high)});
            if ((a.y > middle) != (b.y > middle)) crossings.push_back(XAt(a, b, middle));
        }
    }
    std::ranges::sort(crossings);
    for (size_t i = 1; i < crossings.size(); i += 2) spans.push_back({crossings[i - 1], crossings[i]});
    return spans;
}

/// A side of a span has a corner wherever the next row has one, or pixels would drop out along the seam.
std::vector<float> CornersAlong(Span span, const Row& neighbour) {
    std::vector<float> xs{span.from};
    for (const Span other : neighbour) {
        for (const float x : {other.from, other.to}) {
            if (x > span.from && x < span.to) xs.push_back(x);
        }
    }
    xs.push_back(span.to);
    return xs;
}

/// Each corner is one vertex, shared by the triangles that meet there: a software driver shades and stores every
/// vertex it is given.
void AddStrip(Mesh& mesh, const Sprite& sprite, const std::vector<float>& lower, const std::vector<float>& upper,
              Span heights) {
    const auto add = [&](const std::vector<float>& xs, float y) {
        const auto first = static_cast<unsigned>(mesh.vertices.size());
        for (const float x : xs)
            mesh.vertices.push_back({Vec2(x, y) / kPixelsPerUnit, Vec2(x, y) / sprite.size + 0.5f, Color::White()});
        return first;
    };
    const unsigned lowerFirst = add(lower, heights.from), upperFirst = add(upper, heights.to);
    for (size_t i = 0, j = 0; i + 1 < lower.size() || j + 1 < upper.size();) {
        const bool alongLower = j + 1 == upper.size() || (i + 1 < lower.size() && lower[i + 1] <= upper[j + 1]);
        const unsigned lowerAt = lowerFirst + static_cast<unsigned>(i), upperAt = upperFirst + static_cast<unsigned>(j);
        mesh.indices.insert(mesh.indices.end(), {lowerAt, upperAt, alongLower ? lowerAt + 1 : upperAt + 1});
        alongLower ? ++i : ++j;
    }
}

}  // namespace

NV_REGISTER(JamRenderer)

Mesh JamRenderer::Cover(const Sprite& sprite, float reach) {
    float half = 0;
    for (const auto& outline : sprite.outlines) {
        for (const Vec2 corner : outline) half = std::max(half, std::abs(corner.y) + reach);
    }
    const int count = std::max(RoundToInt(2 * half / kRowHeight), 1);
    const auto height = [&](int seam) {
        return Lerp(-half, half, static_cast<float>(seam) / static_cast<float>(count));
    };
    // With an empty row at either end.
    std::vector<Row> rows(count + 2);
    for (int i = 0; i < count; ++i)
        rows[i + 1] = Merged(SpansBetween(sprite, height(i) - reach, height(i + 1) + reach), reach);

    // The rows lie apart, and so do the spans of a row.
    Mesh mesh{.spriteSize = sprite.WorldSize(), .oneLayer = true};
    for (int i = 0; i < count; ++i) {
        for (const Span span : rows[i + 1]) {
            AddStrip(mesh, sprite, CornersAlong(span, rows[i]), CornersAlong(span, rows[i + 2]),
                     {height(i), height(i + 1)});
        }
    }
    return mesh;
}

void JamRenderer::SetSprite(Asset<Sprite> sprite) {
    _sprite = std::move(sprite);
    _mesh = _sprite ? Cover(*_sprite, kShadowReach) : Mesh();
    _edgeMesh = _sprite ? Cover(*_sprite, kEdgeReach) : Mesh();
}

void JamRenderer::Draw(Painter& painter) const {
    const Material* material = CurrentMaterial();
    const float screenPixels = std::min(painter.PixelScale().x, painter.PixelScale().y) / kPixelsPerUnit;
    const bool edgeOnly = material && material->GetColor("_DropShadowColor").a <= 0 &&
                          0.5f / screenPixels + kFieldBeyondOutline <= kEdgeReach;
    painter.DrawMesh(_sprite.get(), edgeOnly ? _edgeMesh : _mesh);
}

}  // namespace nuvora
