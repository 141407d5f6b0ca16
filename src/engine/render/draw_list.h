/// A frame as the graphics card takes it: triangles in screen pixels, cut into batches that each need one draw call.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "base/math.h"

namespace nuvora {

class Material;

/// What a triangle is filled with. Each has its own tiny shader: in software, every instruction counts. The painter
/// never chooses `Untinted`: it is a picture whose corners are all opaque white, drawn with its texels as they are,
/// which is the same picture as tinted with white.
enum class Surface : std::uint8_t { Solid, Picture, Glyph, Untinted };

enum class StencilUse : std::uint8_t { Test, Push, Pop };

struct DrawState {
    Surface surface = Surface::Solid;
    bool blend = true;
    StencilUse stencilUse = StencilUse::Test;
    /// How many masks are open.
    int stencilDepth = 0;
    /// A mask's shape ends where its alpha falls below this.
    float alphaCutoff = 0;
    unsigned texture = 0;
    /// Each texel falls on one pixel exactly, so the nearest texel is the same picture as a blend of four, and cheaper.
    bool nearest = false;
    Rect clip;

    /// Only materials read the rest, and it stays empty without one so as not to split batches.
    const Material* material = nullptr;
    Rect spriteUv;
    Vec2 spriteSize{0};
    Affine worldToSprite;

    /// Asked of every shape painted, whether it joins the batch before it: without a material, the fields that only
    /// materials read are left out.
    bool operator==(const DrawState& other) const {
        return surface == other.surface && blend == other.blend && stencilUse == other.stencilUse &&
               stencilDepth == other.stencilDepth && alphaCutoff == other.alphaCutoff && texture == other.texture &&
               nearest == other.nearest && clip == other.clip && material == other.material &&
               (!material ||
                (spriteUv == other.spriteUv && spriteSize == other.spriteSize && worldToSprite == other.worldToSprite));
    }
};

struct DrawList {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::array<std::uint8_t, 4> color;
        /// A glyph's coverage is its distance times x, plus y.
        Vec2 edge;

        bool operator==(const Vertex&) const = default;
    };
    struct Batch {
        DrawState state;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        /// Around its triangles, in screen pixels.
        Rect bounds;
        /// Its triangles cover each pixel once at most, as those of one such mesh do.
        bool oneLayer = false;

        bool operator==(const Batch&) const = default;
    };

    Vec2 screenSize{0};
    /// The part of the world on screen.
    Rect view;
    /// Something opaque covers the whole screen, so it needs no clearing.
    bool covered = false;
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;
    std::vector<Batch> batches;
    /// The batches and indices as they were painted, before batches were joined, which leaves the picture the same;
    /// empty if none were. Two lists that were painted alike hold the same triangles, however they were joined.
    std::vector<unsigned> paintedIndices;
    std::vector<Batch> paintedBatches;

    const std::vector<unsigned>& PaintedIndices() const { return paintedBatches.empty() ? indices : paintedIndices; }
    const std::vector<Batch>& PaintedBatches() const { return paintedBatches.empty() ? batches : paintedBatches; }

    void Clear() {
        covered = false;
        vertices.clear();
        indices.clear();
        batches.clear();
        paintedIndices.clear();
        paintedBatches.clear();
    }
};

}  // namespace nuvora
