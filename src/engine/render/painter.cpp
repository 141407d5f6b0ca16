#include "engine/render/painter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/text/distance_field.h"
#include "engine/text/glyph_picture.h"

namespace nuvora {
namespace {

constexpr float kFaintest = 0.5f / 255;
/// The height, in ems, at which a glyph reaches the top colour of its ink.
constexpr float kGradientHeight = 0.7f;

bool Covers(const Rect& outer, const Rect& inner) { return outer.Contains(inner.min) && outer.Contains(inner.max); }

/// How far back a batch looks for one to join.
constexpr std::size_t kMergeReach = 64;

/// Masks count what is drawn over them, so nothing moves past their shapes.
bool CanMove(const DrawList::Batch& batch) { return batch.state.stencilUse == StencilUse::Test; }

/// With a pixel to spare, so that no pixel on a shared edge is taken for free.
bool Near(const Rect& a, const Rect& b) { return Rect{a.min - 1.f, a.max + 1.f}.Overlaps(b); }

/// Bit for bit, which is cheaper than channel by channel: colours that are equal but not so, as zero and minus zero
/// are, premultiply to the same bytes all the same.
bool SameBits(const Color& a, const Color& b) { return std::memcmp(&a, &b, sizeof(Color)) == 0; }

}  // namespace

Painter::Painter(DrawList& list) : _list(list), _clips{{{0, 0}, list.screenSize}} {
    const Vec2 scale = list.screenSize / list.view.Size();
    _worldToScreen = Affine::Of(-list.view.min * scale, 0, scale);
}

void Painter::Begin(const Affine& toWorld, float alpha, const Material* material) {
    SetTransform(toWorld);
    _alpha = alpha;
    _material = material;
    _additive = false;
}

void Painter::SetTransform(const Affine& toWorld) {
    _toWorld = toWorld;
    _toScreen = _worldToScreen * toWorld;
    _pixelScale = {glm::length(_toScreen.x), glm::length(_toScreen.y)};
}

bool Painter::CanSee(const Rect& area) const {
    return _toScreen.Determinant() != 0 && _clips.back().Width() > 0 && _clips.back().Height() > 0 &&
           _toScreen.Bounds(area).Overlaps(_clips.back());
}

void Painter::DrawSprite(const Sprite* sprite, const Rect& area, Color color) {
    const Vec2 padding = sprite && _material ? _material->GetShader().padding / sprite->size : Vec2(0);
    const Rect uv{-padding, 1.f + padding};
    const Rect corners{area.At(uv.min), area.At(uv.max)};
    _quad.SetQuad(corners, uv, color);
    _quad.spriteSize = area.Size();
    // All four corners have the one colour, and two of them span the others.
    const Survey survey{Rect{corners.min, corners.min}.Including(corners.max), Shows(color), color.a >= 1};
    DrawSurveyed(sprite, _quad, survey);
}

void Painter::DrawMesh(const Sprite* sprite, const Mesh& mesh) {
    if (mesh.indices.empty()) return;
    const auto shows = [this](const Vertex& vertex) { return Shows(vertex.color); };
    if (std::ranges::none_of(mesh.vertices, shows)) return;
    Rect bounds{mesh.vertices[0].position, mesh.vertices[0].position};
    for (const Vertex& vertex : mesh.vertices) bounds = bounds.Including(vertex.position);
    DrawSurveyed(sprite, mesh, {bounds, true, std::nullopt});
}

void Painter::DrawSurveyed(const Sprite* sprite, const Mesh& mesh, const Survey& survey) {
    if (!survey.shows || !CanSee(survey.bounds)) return;
    const TextureRegion* region = sprite ? RegionOf(*sprite, mesh.spriteSize) : nullptr;
    if (sprite && !region) return;

    DrawState state = StateFor(sprite ? Surface::Picture : Surface::Solid, region);
    const Rect uv = region ? region->Uv() : Mesh::kWholeSprite;
    if (_material) DescribeSprite(state, sprite, uv, mesh.spriteSize);
    state.blend = !IsOpaque(sprite, mesh, survey.opaque);
    // Only pictures of their own page: a small one that took the nearest texel would split its batch.
    state.nearest = region && region->own && !_material && FallsOnTexels(mesh, *region);
    if (!state.blend && IsBackdrop(mesh)) {
        _list.Clear();
        _list.covered = true;
    }
    Append(state, mesh, uv, Vec2(0));
}

void Painter::DrawGlyph(const GlyphPicture& glyph, Vec2 pen, float fontSize, const Ink& ink) {
    // The field has room for the widest outline; leaving out what this ink cannot reach saves most of the pixels.
    const float ramp = std::max(ink.softness, 2 / (fontSize * (_pixelScale.x + _pixelScale.y)));
    const float reach = std::min(ink.dilate + ramp / 2, DistanceField::kReach);
    const Vec2 inset = (DistanceField::kReach - reach) / glyph.area.Size();
    const Rect uv{inset, 1.f - inset};
    const Rect ems{glyph.area.At(uv.min), glyph.area.At(uv.max)};
    const Rect area{pen + ems.min * fontSize, pen + ems.max * fontSize};
    if (!glyph.region.page || !CanSee(area)) return;

    const auto shade = [&](float v) {
        return Lerp(ink.bottom, ink.top, Clamp01(glyph.area.At({0, v}).y / kGradientHeight));
    };
    const Color bottom = shade(uv.min.y), top = shade(uv.max.y);
    const std::array<Vertex, 4> corners{{{area.min, uv.min, bottom},
                                         {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom},
                                         {area.max, uv.max, top},
                                         {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top}}};
    const Vec2 edge = Vec2(2 * DistanceField::kReach, reach - DistanceField::kReach) / ramp;
    AppendQuad(StateFor(Surface::Glyph, &glyph.region), corners, glyph.region.Uv(), edge);
}

void Painter::PushClip(const Rect& worldArea) {
    const Rect area = _worldToScreen.Bounds(worldArea);
    _clips.push_back(_clips.back().Intersection({glm::round(area.min), glm::round(area.max)}));
}

void Painter::PopClip() { _clips.pop_back(); }

void Painter::BeginMaskShape(float alphaCutoff) {
    _maskCutoff = alphaCutoff;
    _maskStart = _list.batches.size();
}

void Painter::EndMaskShape() {
    _masks.emplace_back(_list.batches.begin() + std::ptrdiff_t(_maskStart), _list.batches.end());
    _maskCutoff.reset();
}

void Painter::PopMask() {
    for (DrawList::Batch batch : _masks.back()) {
        batch.state.stencilUse = StencilUse::Pop;
        batch.state.stencilDepth = int(_masks.size());
        _list.batches.push_back(batch);
    }
    _masks.pop_back();
}

void Painter::Finish() {
    UncoverBackdrop();
    std::vector<DrawList::Batch>& batches = _list.batches;
    constexpr std::size_t kNone = -1;
    // Each batch's first batch of the same state, which draws it; and then the next it draws. Kept from one frame to
    // the next for their memory.
    static std::vector<std::size_t> head, next, tail;
    head.resize(batches.size());
    next.assign(batches.size(), kNone);
    tail.resize(batches.size());
    bool moved = false;
    for (std::size_t i = 0; i < batches.size(); ++i) {
        head[i] = tail[i] = i;
        if (!CanMove(batches[i])) continue;
        // What it overlaps must stay before it: a batch that draws itself ends the search, one drawn with an earlier
        // batch only keeps it from going further back than that.
        std::size_t earliest = 0;
        for (std::size_t k = i; k-- > earliest && i - k <= kMergeReach && CanMove(batches[k]);) {
            if (head[k] == k && batches[k].state == batches[i].state) {
                head[i] = k;
                next[std::exchange(tail[k], i)] = i;
                moved = true;
                break;
            }
            if (!Near(batches[k].bounds, batches[i].bounds)) continue;
            if (head[k] == k) break;
            earliest = std::max(earliest, head[k]);
        }
    }
    if (!moved) return;

    // Into the lists of the painted ones, cleared, which then change places: a frame reuses the memory of the last.
    std::vector<unsigned>& indices = _list.paintedIndices;
    std::vector<DrawList::Batch>& merged = _list.paintedBatches;
    indices.clear();
    merged.clear();
    indices.reserve(_list.indices.size());
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (head[i] != i) continue;
        DrawList::Batch batch = batches[i];
        batch.firstIndex = indices.size();
        for (std::size_t member = i; member != kNone; member = next[member]) {
            const auto first = _list.indices.begin() + std::ptrdiff_t(batches[member].firstIndex);
            indices.insert(indices.end(), first, first + std::ptrdiff_t(batches[member].indexCount));
            batch.bounds = batch.bounds.Including(batches[member].bounds.min).Including(batches[member].bounds.max);
        }
        batch.indexCount = indices.size() - batch.firstIndex;
        batch.oneLayer &= next[i] == kNone;
        merged.push_back(batch);
    }
    _list.indices.swap(indices);
    batches.swap(merged);
}

DrawState Painter::StateFor(Surface surface, const TextureRegion* region) const {
    return {.surface = surface,
            .stencilUse = _maskCutoff ? StencilUse::Push : StencilUse::Test,
            .stencilDepth = int(_masks.size()),
            .alphaCutoff = _maskCutoff.value_or(0),
            .texture = region ? region->page->Name() : 0,
            .clip = _clips.back(),
            .material = _material};
}

void Painter::DescribeSprite(DrawState& state, const Sprite* sprite, const Rect& uv, Vec2 size) const {
    state.spriteUv = uv;
    state.spriteSize = sprite ? sprite->size : size;
    // Only materials that draw around a sprite cast shadows, and for the others this would end every batch.
    if (_material->GetShader().padding > 0) state.worldToSprite = (_toWorld * Affine::Of({0, 0}, 0, size)).Inverse();
}

const TextureRegion* Painter::RegionOf(const Sprite& sprite, Vec2 size) const {
    return sprite.texture->RegionFor(glm::abs(size) * _pixelScale, sprite.WorldSize() * _worldToScreen.x.x);
}

bool Painter::Shows(Color color) const { return _maskCutoff || color.a * _alpha > kFaintest; }

bool Painter::IsOpaque(const Sprite* sprite, const Mesh& mesh, std::optional<bool> opaqueVertices) const {
    const auto opaque = [](const Vertex& vertex) { return vertex.color.a >= 1; };
    return !_material && !_additive && _alpha >= 1 && (!sprite || sprite->texture->IsOpaque()) &&
           (opaqueVertices ? *opaqueVertices : std::ranges::all_of(mesh.vertices, opaque));
}

bool Painter::FallsOnTexels(const Mesh& mesh, const TextureRegion& region) const {
    constexpr float kTolerance = 1e-3f;
    const auto offset = [&](const Vertex& vertex) {
        return _toScreen.Point(vertex.position) - vertex.uv * region.size;
    };
    const Vec2 first = offset(mesh.vertices.front());
    const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(kTolerance))); };
    return near(first, glm::round(first)) &&
           std::ranges::all_of(mesh.vertices, [&](const Vertex& vertex) { return near(offset(vertex), first); });
}

bool Painter::IsBackdrop(const Mesh& mesh) const {
    if (_clips.size() > 1 || !_masks.empty() || _maskCutoff || mesh.vertices.size() != 4) return false;
    const Rect pixelCentres{Vec2(0.5f), _list.screenSize - 0.5f};
    const auto corner = [&](int index) { return _toScreen.Point(mesh.vertices[index].position); };
    const auto covers = [&](Vec2 a, Vec2 b) { return Covers(Rect{a, a}.Including(b), pixelCentres); };
    return covers(corner(0), corner(2)) && covers(corner(1), corner(3));
}

void Painter::UncoverBackdrop() {
    std::vector<DrawList::Batch>& batches = _list.batches;
    const Rect screen{Vec2(0), _list.screenSize};
    for (std::size_t i = 1; i < batches.size(); ++i) {
        // Unblended, a shape replaces what is under it; one rectangle of two triangles, upright, covers its bounds.
        const DrawList::Batch& bar = batches[i];
        const Rect& area = bar.bounds;
        if (bar.state.blend || bar.state.stencilUse != StencilUse::Test || bar.state.stencilDepth > 0 ||
            bar.state.clip != screen || bar.indexCount != 6 || area.min.x > 0 || area.max.x < screen.max.x ||
            (area.min.y > 0 && area.max.y < screen.max.y)) {
            continue;
        }
        // Each triangle takes three corners of the bounds, and the two share a diagonal.
        const auto corners = [&](std::size_t first) {
            unsigned mask = 0;
            for (std::size_t k = first; k < first + 3; ++k) {
                const Vec2 corner = _list.vertices[_list.indices[k]].position;
                const bool onX = corner.x == area.min.x || corner.x == area.max.x;
                const bool onY = corner.y == area.min.y || corner.y == area.max.y;
                mask |= onX && onY ? 1u << ((corner.x == area.max.x) + 2 * (corner.y == area.max.y)) : 16u;
            }
            return mask;
        };
        const unsigned one = corners(bar.firstIndex), other = corners(bar.firstIndex + 3);
        const auto three = [](unsigned mask) { return mask < 16 && std::popcount(mask) == 3; };
        const unsigned shared = one & other;
        if (!three(one) || !three(other) || (shared != 0b1001 && shared != 0b0110)) continue;
        // What was drawn before the bar shows only outside it: only rows whose pixel centres lie inside the bar are
        // hidden, in whole pixels as a clip is. Masks stay whole, for what they let through after the bar counts them.
        const float bottom = std::floor(std::min(area.max.y, screen.max.y));
        const float top = std::ceil(std::max(area.min.y, 0.f));
        for (DrawList::Batch& under : std::span(batches).first(i)) {
            if (under.state.stencilUse != StencilUse::Test || !Near(under.bounds, area)) continue;
            Rect& clip = under.state.clip;
            if (area.min.y <= 0) clip.min.y = std::max(clip.min.y, bottom);
            if (area.max.y >= screen.max.y) clip.max.y = std::min(clip.max.y, top);
            clip.max.y = std::max(clip.min.y, clip.max.y);
        }
    }
}

void Painter::Append(const DrawState& state, const Mesh& mesh, const Rect& uv, Vec2 edge) {
    // Every sprite drawn whole comes as the painter's own quad, which `Mesh::SetQuad` keeps a fan of four corners.
    if (&mesh == &_quad) return AppendQuad(state, std::span<const Vertex, 4>(mesh.vertices.data(), 4), uv, edge);
    // With the map and the lists held here: a vertex's bytes of colour could be any object's, so that the compiler
    // would read them again from the painter after every vertex stored.
    std::vector<DrawList::Vertex>& vertices = _list.vertices;
    std::vector<unsigned>& indices = _list.indices;
    const Affine toScreen = _toScreen;
    const Rect area = uv;
    const auto first = unsigned(vertices.size());
    // The corners of a shape mostly share one colour.
    Color color = mesh.vertices.front().color;
    std::array<std::uint8_t, 4> premultiplied = Premultiplied(color);
    const Vec2 corner = toScreen.Point(mesh.vertices.front().position);
    Rect bounds{corner, corner};
    for (const Vertex& vertex : mesh.vertices) {
        if (!SameBits(vertex.color, color)) premultiplied = Premultiplied(color = vertex.color);
        const Vec2 position = toScreen.Point(vertex.position);
        bounds = bounds.Including(position);
        vertices.push_back({position, area.At(vertex.uv), premultiplied, edge});
    }

    if (_list.batches.empty() || _list.batches.back().state != state) {
        _list.batches.push_back({state, _list.indices.size(), 0, bounds, true});
    } else {
        _list.batches.back().oneLayer = false;
    }
    DrawList::Batch& batch = _list.batches.back();
    batch.oneLayer &= mesh.oneLayer;
    batch.indexCount += mesh.indices.size();
    batch.bounds = batch.bounds.Including(bounds.min).Including(bounds.max);
    for (unsigned index : mesh.indices) indices.push_back(first + index);
}

void Painter::AppendQuad(const DrawState& state, std::span<const Vertex, 4> corners, const Rect& uv, Vec2 edge) {
    // As `Append` does for a fan of four, by the same sums, with every vertex and index worked out before any is
    // stored: the stores then need not be followed by reading the lists' ends and the painter's fields again.
    const Affine toScreen = _toScreen;
    const Rect area = uv;
    std::array<DrawList::Vertex, 4> out;
    Color color = corners[0].color;
    std::array<std::uint8_t, 4> premultiplied = Premultiplied(color);
    const Vec2 corner = toScreen.Point(corners[0].position);
    Rect bounds{corner, corner};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vertex& vertex = corners[i];
        if (!SameBits(vertex.color, color)) premultiplied = Premultiplied(color = vertex.color);
        const Vec2 position = toScreen.Point(vertex.position);
        bounds = bounds.Including(position);
        out[i] = {position, area.At(vertex.uv), premultiplied, edge};
    }
    const auto first = unsigned(_list.vertices.size());
    _list.vertices.insert(_list.vertices.end(), out.begin(), out.end());
    const std::size_t firstIndex = _list.indices.size();
    _list.indices.insert(_list.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    std::vector<DrawList::Batch>& batches = _list.batches;
    if (batches.empty() || batches.back().state != state) {
        batches.push_back({state, firstIndex, 0, bounds, true});
    } else {
        batches.back().oneLayer = false;
    }
    DrawList::Batch& batch = batches.back();
    batch.indexCount += 6;
    batch.bounds = batch.bounds.Including(bounds.min).Including(bounds.max);
}

std::array<std::uint8_t, 4> Painter::Premultiplied(Color color) {
    if (_maskCutoff) return {255, 255, 255, 255};
    for (const Premultiplication& kept : _premultiplied) {
        if (kept.known && kept.additive == _additive && SameBits(kept.color, color) &&
            std::bit_cast<std::uint32_t>(kept.alpha) == std::bit_cast<std::uint32_t>(_alpha)) {
            return kept.bytes;
        }
    }
    const float alpha = Clamp01(color.a * _alpha);
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is slow for every vertex.
    const auto toByte = [alpha](float channel) { return std::uint8_t(Clamp01(channel) * alpha * 255 + 0.5f); };
    // Light that covers nothing is added, so additive shapes need no batch of their own.
    const std::array<std::uint8_t, 4> bytes{toByte(color.r), toByte(color.g), toByte(color.b),
                                            toByte(_additive ? 0 : 1)};
    _premultiplied[_nextPremultiplied] = {true, _additive, color, _alpha, bytes};
    _nextPremultiplied = (_nextPremultiplied + 1) % _premultiplied.size();
    return bytes;
}

}  // namespace nuvora
