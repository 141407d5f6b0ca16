#include "engine/render/gl_device.h"

#include <GLES3/gl3.h>
// After it, for it names the types.
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture_pages.h"

namespace nuvora {
namespace {

/// A frame that changes over more of the screen than this is drawn whole, straight into the window.
constexpr float kLargestPart = 0.75f;

/// Where a frame differs from the one shown: a few rectangles of whole pixels, none of which shares a pixel with
/// another. One that overlaps another takes it in where that leaves out little between them, and is cut around it
/// otherwise, so that changes far apart need not redraw everything between them, nor changes side by side what lies
/// beside both.
class Damage final {
public:
    void Add(const Rect& area) { Insert({glm::floor(area.min) - 1.f, glm::ceil(area.max) + 1.f}); }

    /// On the screen.
    std::vector<Rect> Pixels(Vec2 screenSize) const {
        std::vector<Rect> pixels;
        for (const Rect& area : _areas) {
            const Rect whole = area.Intersection({Vec2(0), screenSize});
            if (whole.Width() > 0 && whole.Height() > 0) pixels.push_back(whole);
        }
        return pixels;
    }

private:
    static constexpr std::size_t kMost = 16;
    /// Pixels that a rectangle around two may take in besides theirs: a part costs a pass over the batches and a
    /// copy to the window of its own.
    static constexpr float kWaste = 1024;
    static constexpr float kWasteShare = 0.125f;
    static constexpr int kMostCuts = 3;

    /// Pieces cut from pieces are cut only so many times over, so that the work of one rectangle stays bounded.
    void Insert(const Rect& area, int cuts = kMostCuts) {
        for (auto other = _areas.begin(); other != _areas.end(); ++other) {
            if (!other->Overlaps(area)) continue;
            const Rect joined = Union(area, *other);
            const float waste = Area(joined) - Area(area) - Area(*other) + Area(area.Intersection(*other));
            if (cuts > 0 && _areas.size() < kMost && waste > std::max(kWaste, kWasteShare * Area(joined))) {
                const Rect cut = *other;
                for (const Rect& piece : Beside(area, cut)) Insert(piece, cuts - 1);
                return;
            }
            _areas.erase(other);
            return Insert(joined, cuts);
        }
        if (_areas.size() < kMost) return _areas.push_back(area);
        // The one that grows least takes it.
        const auto growth = [&](const Rect& other) { return Area(Union(other, area)) - Area(other); };
        const auto nearest = std::ranges::min_element(_areas, {}, growth);
        const Rect joined = Union(*nearest, area);
        _areas.erase(nearest);
        Insert(joined, 0);
    }

    /// What of `area` lies outside `cut`, which overlaps it: up to four rectangles, below, above, left and right.
    static std::vector<Rect> Beside(const Rect& area, const Rect& cut) {
        std::vector<Rect> pieces;
        const float bottom = std::max(area.min.y, cut.min.y), top = std::min(area.max.y, cut.max.y);
        if (area.min.y < cut.min.y) pieces.push_back({area.min, {area.max.x, cut.min.y}});
        if (cut.max.y < area.max.y) pieces.push_back({{area.min.x, cut.max.y}, area.max});
        if (area.min.x < cut.min.x) pieces.push_back({{area.min.x, bottom}, {cut.min.x, top}});
        if (cut.max.x < area.max.x) pieces.push_back({{cut.max.x, bottom}, {area.max.x, top}});
        return pieces;
    }

    static Rect Union(const Rect& a, const Rect& b) { return a.Including(b.min).Including(b.max); }
    static float Area(const Rect& area) { return area.Width() * area.Height(); }

    std::vector<Rect> _areas;
};

/// The triangles of a batch, as painted.
struct Triangles {
    Triangles(const DrawList& list, const DrawList::Batch& batch)
        : vertices(list.vertices), indices(&list.PaintedIndices()[batch.firstIndex]), count(batch.indexCount / 3) {}

    bool Same(std::size_t k, const Triangles& other, std::size_t j) const {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            if (vertices[indices[3 * k + corner]] != other.vertices[other.indices[3 * j + corner]]) return false;
        }
        return true;
    }

    Rect Bounds(std::size_t k) const {
        const Vec2 first = vertices[indices[3 * k]].position;
        return Rect{first, first}
            .Including(vertices[indices[3 * k + 1]].position)
            .Including(vertices[indices[3 * k + 2]].position);
    }

    const std::vector<DrawList::Vertex>& vertices;
    const unsigned* indices;
    std::size_t count;
};

/// How far ahead the triangles of a batch are looked through for one that drew alike in the last frame, past shapes
/// that came or went.
constexpr std::size_t kLookAhead = 8;

/// Damages where the triangles of a batch differ then and now. Those that pair off in order, each the same as its
/// partner, draw the same pixels: wherever none of the others reaches, a pixel is covered by the same triangles in the
/// same order. The rest are damaged where they were and where they are. Shapes that come or go, as particles do, are
/// passed over while the triangles after them pair off again, and one that moves is damaged alone.
void AddChanges(const Triangles& then, const Triangles& now, Damage& damage) {
    std::size_t i = 0, j = 0;
    while (i < then.count && j < now.count) {
        if (then.Same(i, now, j)) {
            ++i, ++j;
            continue;
        }
        // The fewest triangles, then or now or both alike, to pass over before the next pair.
        std::size_t gone = 1, came = 1;
        for (std::size_t ahead = 1; ahead <= kLookAhead; ++ahead) {
            if (i + ahead < then.count && j + ahead < now.count && then.Same(i + ahead, now, j + ahead)) {
                gone = came = ahead;
                break;
            }
            if (i + ahead < then.count && then.Same(i + ahead, now, j)) {
                gone = ahead, came = 0;
                break;
            }
            if (j + ahead < now.count && then.Same(i, now, j + ahead)) {
                gone = 0, came = ahead;
                break;
            }
        }
        for (const std::size_t end = i + gone; i < end; ++i) damage.Add(then.Bounds(i));
        for (const std::size_t end = j + came; j < end; ++j) damage.Add(now.Bounds(j));
    }
    for (; i < then.count; ++i) damage.Add(then.Bounds(i));
    for (; j < now.count; ++j) damage.Add(now.Bounds(j));
}

/// The fewest pixels of the screen that an opaque rectangle inside a batch covers for it to be copied: each is shaded
/// and read back once to learn whether it is opaque, which costs more than drawing a small one in many frames.
constexpr float kLeastLifted = 128 * 128;

/// The side, in pixels, of the squares that a kept picture is looked over in for those that hold nothing at all.
constexpr int kKeptCell = 16;
/// The most rectangles that a kept picture is laid in; one that would need more is laid whole.
constexpr std::size_t kMostKeptPieces = 64;
/// The most rectangles that one draw lays, of one or more kept pictures, as many as the program below takes: with
/// two vectors each, within the 256 that any device gives a vertex program.
constexpr std::size_t kMostLaidPieces = 120;
static_assert(kMostLaidPieces >= kMostKeptPieces);
/// The least side of a page of kept pictures, in texels.
constexpr float kKeptPageSide = 1024;
/// The most texels of pages that the places of kept pictures let go may hold, beside the newest page: those places are
/// not used again, so a picture that stays, as a plank come to rest, holds its whole page while newer ones fill others.
constexpr float kMostUnusedTexels = kKeptPageSide * kKeptPageSide;

/// Lays kept pictures over the rectangles of them that hold something, `uPieces` (corner and size on the screen),
/// texel for pixel: `uOffsets` takes each from the screen to its picture's place on the page. Each pixel's centre is a
/// texel's, so the nearest texel is the pixel's own, which a software rasteriser samples more cheaply than it fetches
/// a texel by its place. What the shapes left empty adds nothing, and a rasteriser that were given it would blend
/// every one of its pixels all the same; a few rectangles cost its vertex stage less than the shapes' own triangles.
/// The rectangles are drawn in order, so that pictures laid in one draw cover each other as in a draw each.
constexpr const char* kKeptVertexCode = R"(#version 300 es
uniform vec2 uScreenSize;
uniform vec2 uPageSize;
uniform vec4 uPieces[120];
uniform vec2 uOffsets[120];
out vec2 vUv;
const vec2 kCorners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1), vec2(0, 1));
void main() {
    int index = gl_VertexID / 6;
    vec4 piece = uPieces[index];
    vec2 place = piece.xy + kCorners[gl_VertexID % 6] * piece.zw;
    vUv = (place + uOffsets[index]) / uPageSize;
    gl_Position = vec4(place / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
})";
constexpr const char* kKeptFragmentCode = R"(#version 300 es
precision highp float;
uniform highp sampler2D uPicture;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uPicture, vUv); })";

/// The rectangles of a picture, its rows from the bottom, that cover every square of `kKeptCell` texels in it that
/// holds anything but transparent black: runs of such squares along a row, each run joined with those of the same
/// columns in the rows below it. In texels; none if the picture is empty.
std::vector<Rect> Occupied(const std::vector<std::uint8_t>& texels, int width, int height) {
    const int columns = (width + kKeptCell - 1) / kKeptCell;
    const auto holds = [&](int column, int row) {
        const int right = std::min(width, (column + 1) * kKeptCell), top = std::min(height, (row + 1) * kKeptCell);
        for (int y = row * kKeptCell; y < top; ++y) {
            const auto first = texels.begin() + (std::ptrdiff_t(y) * width + column * kKeptCell) * Bitmap::kChannels;
            const auto last = texels.begin() + (std::ptrdiff_t(y) * width + right) * Bitmap::kChannels;
            if (std::any_of(first, last, [](std::uint8_t byte) { return byte != 0; })) return true;
        }
        return false;
    };
    std::vector<Rect> pieces;
    // Those that the last row's runs grew, by their first and last column.
    std::vector<std::pair<std::pair<int, int>, std::size_t>> open, growing;
    for (int row = 0; row * kKeptCell < height; ++row) {
        growing.clear();
        for (int column = 0; column < columns;) {
            if (!holds(column, row)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns && holds(column, row)) ++column;
            const Vec2 min(first * kKeptCell, row * kKeptCell);
            const Vec2 max(std::min(width, column * kKeptCell), std::min(height, (row + 1) * kKeptCell));
            const auto above = std::ranges::find(open, std::pair{first, column}, [](auto& run) { return run.first; });
            if (above != open.end()) {
                pieces[above->second].max.y = max.y;
                growing.push_back(*above);
            } else {
                growing.push_back({{first, column}, pieces.size()});
                pieces.push_back({min, max});
            }
        }
        std::swap(open, growing);
    }
    return pieces;
}

/// Whether every corner of these triangles is opaque white, which tints a picture with nothing: a software rasteriser
/// would still carry the colour to every pixel and multiply by it.
bool Untinted(const DrawList& list, const DrawList::Batch& batch) {
    static constexpr std::array<std::uint8_t, 4> kWhite{255, 255, 255, 255};
    if (batch.state.surface != Surface::Picture || batch.state.material) return false;
    const auto first = list.indices.begin() + std::ptrdiff_t(batch.firstIndex);
    return std::all_of(first, first + std::ptrdiff_t(batch.indexCount),
                       [&](unsigned index) { return list.vertices[index].color == kWhite; });
}

/// OpenGL takes offsets into its buffers as pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// The pixels of an area of the bound target, in rows from the top as a window stores them (the target keeps its rows
/// from the bottom).
std::vector<std::uint8_t> ReadRowsFromTheTop(GLint x, GLint y, GLsizei width, GLsizei height) {
    const std::size_t rowBytes = std::size_t(width) * Bitmap::kChannels;
    std::vector<std::uint8_t> rows(rowBytes * std::size_t(height));
    glReadPixels(x, y, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, rows.data());
    for (std::size_t top = 0, bottom = std::size_t(height) - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(rows.begin() + std::ptrdiff_t(top * rowBytes),
                         rows.begin() + std::ptrdiff_t((top + 1) * rowBytes),
                         rows.begin() + std::ptrdiff_t(bottom * rowBytes));
    }
    return rows;
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void DescribeAttribute(GLuint index, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), Offset(offset));
}

void Scissor(const Rect& area, Vec2 screenSize) {
    Switch(GL_SCISSOR_TEST, area.Size() != screenSize);
    glScissor(GLint(area.min.x), GLint(area.min.y), GLsizei(area.Width()), GLsizei(area.Height()));
}

/// Whether what lies in `bounds` may be drawn inside `clip`, with a pixel to spare for the rasteriser's rounding.
bool Near(const Rect& bounds, const Rect& clip) { return Rect{bounds.min - 1.f, bounds.max + 1.f}.Overlaps(clip); }

/// Whether what lies in `bounds` may cover the centre of a pixel of `pixels`, which is whole pixels, with room for the
/// rasteriser's rounding: a neighbour that only meets it along a side of whole pixels covers none.
bool Reaches(const Rect& bounds, const Rect& pixels) {
    constexpr float kRounding = 1.f / 16;
    return Rect{bounds.min - kRounding, bounds.max + kRounding}.Overlaps({pixels.min + 0.5f, pixels.max - 0.5f});
}

/// Whether no two of these rectangles share a pixel.
bool Apart(std::span<const Rect> areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (areas[i].Overlaps(areas[j])) return false;
        }
    }
    return true;
}

bool Masked(const DrawList& list) {
    return std::ranges::any_of(list.batches, [](auto& batch) { return batch.state.stencilUse == StencilUse::Push; });
}

/// Only `area`, which is whole pixels.
void Clear(const DrawList& list, Color background, const Rect& area) {
    const bool masked = Masked(list);
    Scissor(area, list.screenSize);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(background.r, background.g, background.b, 1);
    glClear((list.covered ? 0 : GL_COLOR_BUFFER_BIT) | (masked ? GL_STENCIL_BUFFER_BIT : 0));
}

/// Draws only inside `clip`.
void Apply(const DrawState& state, const Rect& clip, Vec2 screenSize, GLuint nearest) {
    static constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_INCR, GL_DECR};
    const bool paints = state.stencilUse == StencilUse::Test;
    glBindTexture(GL_TEXTURE_2D, state.texture);
    glBindSampler(0, state.nearest ? nearest : 0);
    Switch(GL_BLEND, state.blend);
    glColorMask(paints, paints, paints, paints);
    Scissor(clip, screenSize);
    Switch(GL_STENCIL_TEST, state.stencilDepth > 0 || !paints);
    glStencilFunc(GL_EQUAL, state.stencilDepth, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, kStencilOperations[int(state.stencilUse)]);
}

void AttachStorage(const GlObject& buffer, GLenum format, GLenum attachment, Vec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, format, GLsizei(size.x), GLsizei(size.y));
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

Bitmap ReadPixels(Vec2 size) {
    Bitmap bitmap(int(size.x), int(size.y));
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    for (int top = 0, bottom = bitmap.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.At(0, top), bitmap.At(0, top + 1), bitmap.At(0, bottom));
    }
    return bitmap;
}

}  // namespace

GlDevice::GlDevice() {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Name());
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(DrawList::Vertex, edge));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(_nearest.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

bool GlDevice::LinkKeptProgram() {
    // Linked when the first picture is to be kept, which is never in the first frame: building it was nearly all that
    // setting up the device cost before the first frame.
    if (!std::exchange(_keptLinked, true) &&
        GlProgram::Link(_keptProgram.Name(), kKeptVertexCode, kKeptFragmentCode, "of kept pictures")) {
        _keptScreenSize = glGetUniformLocation(_keptProgram.Name(), "uScreenSize");
        _keptPageSize = glGetUniformLocation(_keptProgram.Name(), "uPageSize");
        _keptPieces = glGetUniformLocation(_keptProgram.Name(), "uPieces");
        _keptOffsets = glGetUniformLocation(_keptProgram.Name(), "uOffsets");
    }
    return _keptScreenSize >= 0;
}

/// A picture of the screen's size, drawn into instead of the window while it lives.
struct GlDevice::Target {
    Target(Vec2 screenSize, bool withStencil) : size(screenSize), hasStencil(withStencil) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        AttachStorage(color, GL_RGBA8, GL_COLOR_ATTACHMENT0, size);
        if (hasStencil) AttachStorage(stencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, size);
    }

    bool Suits(Vec2 screenSize, bool masked) const { return size == screenSize && (hasStencil || !masked); }

    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject color{GlObject::Kind::Renderbuffer};
    GlObject stencil{GlObject::Kind::Renderbuffer};
    Vec2 size;
    bool hasStencil;
};

GlDevice::~GlDevice() = default;

bool GlDevice::Draw(const DrawList& list, Color background) {
    std::optional<std::vector<Rect>> changed = Changed(list, background);
    if (changed && changed->empty()) return false;
    if (changed) {
        float area = 0;
        for (const Rect& part : *changed) area += part.Width() * part.Height();
        if (area > kLargestPart * list.screenSize.x * list.screenSize.y) changed.reset();
    }
    _partsInARow = changed ? _partsInARow + 1 : 0;
    Remember(list, background);
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    const bool masked = Masked(list);
    // The window has no stencil, which spares a software rasteriser a depth and stencil tile for every tile of colour
    // in every frame. A frame with masks is drawn beside it and copied over. So is one that changes only in part, from
    // the second such frame on, unless the window keeps what was drawn: the canvas keeps the rest of the last frame.
    if (!masked && (_windowKept || !changed || (!_canvas && _partsInARow < 2))) {
        _canvas.reset();
        glBindFramebuffer(GL_FRAMEBUFFER, window);
        _drawn = _windowKept && changed ? std::move(*changed) : std::vector<Rect>();
        Paint(list, background, _drawn);
        return true;
    }
    if (!_canvas || !_canvas->Suits(list.screenSize, masked)) {
        _canvas.reset();
        _canvas = std::make_unique<Target>(list.screenSize, masked);
        changed.reset();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _canvas->framebuffer.Name());
    const std::span<const Rect> parts = changed ? std::span<const Rect>(*changed) : std::span<const Rect>();
    Paint(list, background, parts);
    const Rect screen{Vec2(0), list.screenSize};
    // A window that keeps the last frame needs only what changed.
    _drawn = _windowKept && changed ? std::move(*changed) : std::vector<Rect>();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const Rect& part : _drawn.empty() ? std::span<const Rect>(&screen, 1) : std::span<const Rect>(_drawn)) {
        const auto left = GLint(part.min.x), bottom = GLint(part.min.y);
        const auto right = GLint(part.max.x), top = GLint(part.max.y);
        glBlitFramebuffer(left, bottom, right, top, left, bottom, right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    return true;
}

std::optional<std::vector<Rect>> GlDevice::Changed(const DrawList& list, Color background) {
    if (!_shown || _shown->background != background || _shown->uploads != TexturePages::Uploads()) return std::nullopt;
    const DrawList& shown = _shown->list;
    const std::vector<DrawList::Batch>&was = shown.PaintedBatches(), &is = list.PaintedBatches();
    if (shown.screenSize != list.screenSize || shown.view != list.view || shown.covered != list.covered ||
        was.size() != is.size()) {
        return std::nullopt;
    }
    Damage damage;
    auto shader = _shown->shaders.begin();
    std::span<const float> values = _shown->values;
    for (std::size_t i = 0; i < is.size(); ++i) {
        if (was[i].state != is[i].state) return std::nullopt;
        bool whole = false;
        if (const Material* material = is[i].state.material) {
            if (shader == _shown->shaders.end() || *shader++ != &material->GetShader()) return std::nullopt;
            const std::span<const float> own = material->Values();
            if (own.size() > values.size()) return std::nullopt;
            whole |= ProgramFor(is[i].state).ReadsTime() || !std::ranges::equal(values.first(own.size()), own);
            values = values.subspan(own.size());
        }
        if (whole) {
            damage.Add(was[i].bounds);
            damage.Add(is[i].bounds);
            continue;
        }
        AddChanges(Triangles{shown, was[i]}, Triangles{list, is[i]}, damage);
    }
    return damage.Pixels(list.screenSize);
}

void GlDevice::Remember(const DrawList& list, Color background) {
    if (!_shown) _shown.emplace();
    _shown->list = list;
    _shown->background = background;
    _shown->uploads = TexturePages::Uploads();
    _shown->shaders.clear();
    _shown->values.clear();
    for (const DrawList::Batch& batch : list.PaintedBatches()) {
        if (!batch.state.material) continue;
        _shown->shaders.push_back(&batch.state.material->GetShader());
        _shown->values.insert(_shown->values.end(), batch.state.material->Values().begin(),
                              batch.state.material->Values().end());
    }
}

Bitmap GlDevice::DrawToBitmap(const DrawList& list, Color background) {
    GLint window = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &window);
    const Target target(list.screenSize, true);
    Paint(list, background, {});
    Bitmap picture = ReadPixels(list.screenSize);
    glBindFramebuffer(GL_FRAMEBUFFER, window);
    return picture;
}

void GlDevice::Paint(const DrawList& list, Color background, std::span<const Rect> only) {
    const Rect screen{Vec2(0), list.screenSize};
    glViewport(0, 0, GLsizei(list.screenSize.x), GLsizei(list.screenSize.y));
    const std::span<const Rect> areas = only.empty() ? std::span<const Rect>(&screen, 1) : only;
    _draws.clear();
    _cutIndices.clear();
    for (std::size_t area = 0; area < areas.size(); ++area) {
        for (const DrawList::Batch& batch : list.batches) {
            const Rect clip = batch.state.clip.Intersection(areas[area]);
            if (clip.Width() <= 0 || clip.Height() <= 0 || !Near(batch.bounds, clip)) continue;
            Piece piece{&batch, clip, area, batch.firstIndex, batch.indexCount};
            if (!only.empty()) CutTo(list, piece);
            if (piece.indexCount > 0) _draws.push_back(piece);
        }
    }
    Upload(list);
    _drawnBatches.assign(list.batches.size(), false);
    for (const Piece& piece : _draws) _drawnBatches[std::size_t(piece.batch - list.batches.data())] = true;
    KeepCopies(list);
    Keep(list);
    const auto copyOf = [&](const Piece& piece) -> const Copy* {
        const std::ptrdiff_t copy = _copyFor[std::size_t(piece.batch - list.batches.data())];
        return copy >= 0 && _copies[std::size_t(copy)].picture ? &_copies[std::size_t(copy)] : nullptr;
    };
    // A software rasteriser finishes every draw given before it copies: a copy is laid only before any draw of the
    // frame, for one laid after them would make the frame's pixels be shaded in as many runs as there are copies.
    // Parts that share no pixel may be drawn in any order, so the copies that each of them opens with, as the
    // backdrop, are all laid first; a copy laid so is marked done, with no indices left to draw.
    // Opaque rectangles inside batches that nothing drawn before them touches follow them there.
    std::vector<char> opened(areas.size(), false);
    _liftedNow.clear();
    if (Apart(areas)) {
        for (auto piece = _draws.begin(); piece != _draws.end();) {
            const std::size_t area = piece->area;
            for (const Copy* copy; piece != _draws.end() && piece->area == area && (copy = copyOf(*piece)); ++piece) {
                if (!std::exchange(opened[area], true)) Clear(list, background, areas[area]);
                DrawCopy(*copy, piece->clip);
                piece->indexCount = 0;
            }
            const auto rest = piece;
            while (piece != _draws.end() && piece->area == area) ++piece;
            Lift(list, rest, piece, [&] {
                if (!std::exchange(opened[area], true)) Clear(list, background, areas[area]);
            });
        }
    }
    _lifted = std::move(_liftedNow);
    _untinted.assign(list.batches.size(), Tint::Unknown);
    _keptDraws = 0;
    auto draw = _draws.begin();
    bool drawing = false;
    // The same pixels come of a draw in part, for each is shaded only from the triangles over it.
    for (std::size_t area = 0; area < areas.size(); ++area) {
        // Cleared already where a copy was laid first.
        if (!opened[area]) Clear(list, background, areas[area]);
        for (; draw != _draws.end() && draw->area == area; ++draw) {
            if (draw->indexCount == 0) continue;
            if (const Kept* kept = KeptFor(list, *draw)) {
                // With those that follow it from the same page, within the same clip.
                _laid.clear();
                std::size_t pieces = 0;
                auto next = draw;
                for (; next != _draws.end() && next->area == area; ++next) {
                    if (next->indexCount == 0) continue;
                    const Kept* more = KeptFor(list, *next);
                    if (!more || more->page != kept->page || next->clip != draw->clip ||
                        pieces + more->pieces.size() / 4 > kMostLaidPieces) {
                        break;
                    }
                    _laid.push_back(more);
                    pieces += more->pieces.size() / 4;
                }
                DrawKept(_laid, draw->clip, list.screenSize);
                draw = std::prev(next);
                drawing = true;
                continue;
            }
            if (const Copy* copy = copyOf(*draw); !drawing && copy) {
                DrawCopy(*copy, draw->clip);
                continue;
            }
            drawing = true;
            const DrawState& state = draw->batch->state;
            const GlProgram& program = ProgramFor(state, IsUntinted(list, *draw->batch));
            if (!program.IsValid()) continue;
            program.Use(list, state);
            Apply(state, draw->clip, list.screenSize, _nearest.Name());
            // Around the rectangle laid already, if there is one.
            const std::size_t end = draw->firstIndex + draw->indexCount;
            const std::size_t cut = draw->liftedCount > 0 ? draw->liftedFirst : end;
            for (const auto& [first, last] : {std::pair{draw->firstIndex, cut}, {cut + draw->liftedCount, end}}) {
                if (last > first)
                    glDrawElements(GL_TRIANGLES, GLsizei(last - first), GL_UNSIGNED_INT,
                                   Offset(first * sizeof(unsigned)));
            }
        }
    }
}

bool GlDevice::IsUntinted(const DrawList& list, const DrawList::Batch& batch) {
    Tint& tint = _untinted[std::size_t(&batch - list.batches.data())];
    if (tint == Tint::Unknown) tint = Untinted(list, batch) ? Tint::None : Tint::Some;
    return tint == Tint::None;
}

void GlDevice::CutTo(const DrawList& list, Piece& piece) {
    const std::size_t first = piece.firstIndex, end = first + piece.indexCount;
    const auto bounds = [&](std::size_t i) {
        const Vec2 corner = list.vertices[list.indices[i]].position;
        return Rect{corner, corner}
            .Including(list.vertices[list.indices[i + 1]].position)
            .Including(list.vertices[list.indices[i + 2]].position);
    };
    // A plain picture is drawn whole or not at all: the rasteriser may fill it by a way of its own, which could come
    // out a shade apart for some of its triangles alone. One that has no triangle in the clip draws nothing there.
    if (!piece.batch->state.material && piece.batch->state.surface != Surface::Glyph) {
        for (std::size_t i = first; i < end; i += 3) {
            if (Near(bounds(i), piece.clip)) return;
        }
        piece.indexCount = 0;
        return;
    }
    const std::size_t cutStart = _cutIndices.size();
    for (std::size_t i = first; i < end; i += 3) {
        if (Near(bounds(i), piece.clip)) {
            _cutIndices.insert(_cutIndices.end(), list.indices.begin() + std::ptrdiff_t(i),
                               list.indices.begin() + std::ptrdiff_t(i + 3));
        }
    }
    // When every triangle is drawn, the batch's own indices serve.
    if (_cutIndices.size() - cutStart == piece.indexCount) return _cutIndices.resize(cutStart);
    piece.firstIndex = list.indices.size() + cutStart;
    piece.indexCount = _cutIndices.size() - cutStart;
}

void GlDevice::Upload(const DrawList& list) const {
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::span(list.vertices).size_bytes()), list.vertices.data(),
                 GL_STREAM_DRAW);
    const auto listBytes = GLsizeiptr(std::span(list.indices).size_bytes());
    if (_cutIndices.empty())
        return glBufferData(GL_ELEMENT_ARRAY_BUFFER, listBytes, list.indices.data(), GL_STREAM_DRAW);
    const auto cutBytes = GLsizeiptr(std::span(_cutIndices).size_bytes());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, listBytes + cutBytes, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, listBytes, list.indices.data());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, listBytes, cutBytes, _cutIndices.data());
}

bool GlDevice::MayKeep(const DrawList::Batch& batch) {
    const DrawState& state = batch.state;
    if (!state.material || !batch.oneLayer || !state.blend || state.stencilUse != StencilUse::Test ||
        state.stencilDepth > 0 || (_keptLinked && _keptScreenSize < 0)) {
        return false;
    }
    const GlProgram& program = ProgramFor(state);
    return program.IsValid() && !program.ReadsTime();
}

bool GlDevice::Matches(const Kept& kept, const DrawList& list, const DrawList::Batch& batch) {
    if (kept.state != batch.state || kept.shader != &batch.state.material->GetShader() ||
        kept.corners.size() != batch.indexCount || kept.screenSize != list.screenSize || kept.view != list.view ||
        kept.uploads != TexturePages::Uploads() || !std::ranges::equal(kept.values, batch.state.material->Values())) {
        return false;
    }
    const unsigned* index = &list.indices[batch.firstIndex];
    for (const DrawList::Vertex& corner : kept.corners) {
        if (corner != list.vertices[*index++]) return false;
    }
    return true;
}

GlDevice::Kept GlDevice::Describe(const DrawList& list, const DrawList::Batch& batch) {
    Kept kept{.state = batch.state,
              .shader = &batch.state.material->GetShader(),
              .values = {batch.state.material->Values().begin(), batch.state.material->Values().end()},
              .screenSize = list.screenSize,
              .view = list.view,
              .uploads = TexturePages::Uploads()};
    kept.corners.reserve(batch.indexCount);
    for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
        kept.corners.push_back(list.vertices[list.indices[i]]);
    // Every pixel whose centre a triangle covers, and no more than the batch may draw.
    const Rect bounds{glm::floor(batch.bounds.min), glm::ceil(batch.bounds.max)};
    kept.area = bounds.Intersection(batch.state.clip).Intersection({Vec2(0), list.screenSize});
    return kept;
}

std::size_t GlDevice::KeptPictures() const {
    return std::size_t(std::ranges::count_if(_kept, [](const Kept& kept) { return kept.page != nullptr; }));
}

void GlDevice::Keep(const DrawList& list) {
    _keptFor.assign(list.batches.size(), -1);
    std::vector<Kept> kept;
    std::vector<bool> taken(_kept.size());
    // Batches mostly come in the same order as in the last frame.
    std::size_t next = 0;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        if (!MayKeep(batch)) continue;
        std::size_t found = _kept.size();
        for (std::size_t k = 0; k < _kept.size() && found == _kept.size(); ++k) {
            const std::size_t at = (next + k) % _kept.size();
            if (!taken[at] && Matches(_kept[at], list, batch)) found = at;
        }
        if (found < _kept.size()) {
            taken[found] = true;
            next = found + 1;
            kept.push_back(std::move(_kept[found]));
            // Shaded once it is drawn a second time alike, for a batch that changes every frame is not worth it.
            if (!kept.back().page && _drawnBatches[i] && kept.back().area.Width() > 0 &&
                kept.back().area.Height() > 0) {
                Shade(list, batch, kept.back());
            }
        } else {
            kept.push_back(Describe(list, batch));
        }
        _keptFor[i] = std::ptrdiff_t(kept.size()) - 1;
    }
    _kept = std::move(kept);
    LetGoOfOldPages();
    // A page that no kept picture is on any more goes, rather than wait for pictures that may never come.
    if (_keptPage.use_count() == 1) _keptPage.reset();
    // A picture of the screen's size, needed only while pictures are shaded, which is seldom: once each.
    _shading.reset();
}

void GlDevice::LetGoOfOldPages() {
    using Held = std::pair<const KeptPage*, float>;
    std::vector<Held> held;
    for (const Kept& kept : _kept) {
        if (!kept.page || kept.page == _keptPage) continue;
        auto page = std::ranges::find(held, kept.page.get(), &Held::first);
        if (page == held.end()) page = held.insert(page, {kept.page.get(), 0.0f});
        page->second += kept.area.Width() * kept.area.Height();
    }
    float unused = 0;
    for (const auto& [page, texels] : held) unused += page->placed - texels;
    if (unused <= kMostUnusedTexels) return;
    // Those on older pages are drawn as they come for a frame, and shaded again onto the newest once drawn alike.
    for (Kept& kept : _kept) {
        if (kept.page != _keptPage) kept.page.reset();
    }
}

std::size_t GlDevice::KeptPages() const {
    std::vector<const KeptPage*> pages;
    for (const Kept& kept : _kept) {
        if (kept.page && std::ranges::find(pages, kept.page.get()) == pages.end()) pages.push_back(kept.page.get());
    }
    return pages.size();
}

void GlDevice::Shade(const DrawList& list, const DrawList::Batch& batch, Kept& kept) {
    // Without the program the batch is drawn as it comes, and no other is kept.
    if (!LinkKeptProgram()) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    if (!_shading || !_shading->Suits(list.screenSize, false))
        _shading = std::make_unique<Target>(list.screenSize, false);
    glBindFramebuffer(GL_FRAMEBUFFER, _shading->framebuffer.Name());
    const GlProgram& program = ProgramFor(batch.state);
    program.Use(list, batch.state);
    Apply(batch.state, kept.area, list.screenSize, _nearest.Name());
    // Onto nothing, so that what is kept is what the material gives, before it is laid over anything.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_BLEND);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(unsigned)));
    const auto width = GLsizei(kept.area.Width()), height = GLsizei(kept.area.Height());
    std::vector<std::uint8_t> texels(std::size_t(width) * std::size_t(height) * Bitmap::kChannels);
    // In the window's order of channels: a software rasteriser then lays the picture's rectangles by a path of its own
    // for pictures that match the window, which blends them to the same pixels for less work.
    glReadPixels(GLint(kept.area.min.x), GLint(kept.area.min.y), width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                 texels.data());
    std::tie(kept.page, kept.origin) = PlaceKept(kept.area.Size());
    glBindTexture(GL_TEXTURE_2D, kept.page->texture.Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, GLint(kept.origin.x), GLint(kept.origin.y), width, height, GL_BGRA_EXT,
                    GL_UNSIGNED_BYTE, texels.data());
    kept.pieces.clear();
    for (const Rect& piece : Occupied(texels, width, height)) {
        kept.pieces.insert(kept.pieces.end(), {piece.min.x + kept.area.min.x, piece.min.y + kept.area.min.y,
                                               piece.Width(), piece.Height()});
    }
    if (kept.pieces.size() > 4 * kMostKeptPieces) {
        kept.pieces = {kept.area.min.x, kept.area.min.y, kept.area.Width(), kept.area.Height()};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

std::pair<std::shared_ptr<GlDevice::KeptPage>, Vec2> GlDevice::PlaceKept(Vec2 size) {
    if (_keptPage) {
        KeptPage& page = *_keptPage;
        // Beside the last picture, or in a new row over them.
        if (page.next.x + size.x > page.size.x) page.next = {0, page.next.y + page.rowHeight}, page.rowHeight = 0;
        if (page.next.x + size.x <= page.size.x && page.next.y + size.y <= page.size.y) {
            const Vec2 origin = page.next;
            page.next.x += size.x;
            page.placed += size.x * size.y;
            page.rowHeight = std::max(page.rowHeight, size.y);
            return {_keptPage, origin};
        }
    }
    // Pictures already kept stay on the page they are on, which goes with the last of them.
    _keptPage = std::make_shared<KeptPage>();
    KeptPage& page = *_keptPage;
    page.size = glm::max(size, Vec2(kKeptPageSide));
    page.next = {size.x, 0};
    page.placed = size.x * size.y;
    page.rowHeight = size.y;
    glBindTexture(GL_TEXTURE_2D, page.texture.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, GLsizei(page.size.x), GLsizei(page.size.y), 0, GL_BGRA_EXT,
                 GL_UNSIGNED_BYTE, nullptr);
    return {_keptPage, Vec2(0)};
}

const GlDevice::Kept* GlDevice::KeptFor(const DrawList& list, const Piece& piece) const {
    const std::ptrdiff_t kept = _keptFor[std::size_t(piece.batch - list.batches.data())];
    return kept >= 0 && _kept[std::size_t(kept)].page ? &_kept[std::size_t(kept)] : nullptr;
}

void GlDevice::DrawKept(std::span<const Kept* const> laid, const Rect& clip, Vec2 screenSize) {
    _laidPieces.clear();
    _laidOffsets.clear();
    for (const Kept* kept : laid) {
        _laidPieces.insert(_laidPieces.end(), kept->pieces.begin(), kept->pieces.end());
        const Vec2 offset = kept->origin - kept->area.min;
        for (std::size_t piece = 0; piece < kept->pieces.size() / 4; ++piece)
            _laidOffsets.insert(_laidOffsets.end(), {offset.x, offset.y});
    }
    if (_laidPieces.empty()) return;
    const KeptPage& page = *laid.front()->page;
    const auto count = GLsizei(_laidPieces.size() / 4);
    glUseProgram(_keptProgram.Name());
    glUniform2f(_keptScreenSize, screenSize.x, screenSize.y);
    glUniform2f(_keptPageSize, page.size.x, page.size.y);
    glUniform4fv(_keptPieces, count, _laidPieces.data());
    glUniform2fv(_keptOffsets, count, _laidOffsets.data());
    glBindTexture(GL_TEXTURE_2D, page.texture.Name());
    glBindSampler(0, _nearest.Name());
    glEnable(GL_BLEND);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Scissor(clip, screenSize);
    glDisable(GL_STENCIL_TEST);
    glDrawArrays(GL_TRIANGLES, 0, count * 6);
    ++_keptDraws;
}

bool GlDevice::MayCopy(const DrawList::Batch& batch) {
    const DrawState& state = batch.state;
    return state.surface == Surface::Picture && !state.material && !state.blend &&
           state.stencilUse == StencilUse::Test && state.stencilDepth == 0 && batch.indexCount == 6;
}

std::optional<GlDevice::Copy> GlDevice::DescribeCopy(const DrawList& list, const DrawList::Batch& batch,
                                                     Vec2 screenSize) {
    Copy copy{.state = batch.state, .uploads = TexturePages::Uploads()};
    // One upright rectangle: each triangle takes three corners of its bounds, and the two share a diagonal.
    unsigned masks[2] = {0, 0};
    for (std::size_t k = 0; k < batch.indexCount; ++k) {
        const DrawList::Vertex& vertex = list.vertices[list.indices[batch.firstIndex + k]];
        const bool right = vertex.position.x == batch.bounds.max.x, top = vertex.position.y == batch.bounds.max.y;
        if ((!right && vertex.position.x != batch.bounds.min.x) || (!top && vertex.position.y != batch.bounds.min.y))
            return std::nullopt;
        const unsigned corner = unsigned(right) + 2 * unsigned(top);
        masks[k / 3] |= 1u << corner;
        copy.corners[corner] = vertex;
    }
    const unsigned shared = masks[0] & masks[1];
    if (std::popcount(masks[0]) != 3 || std::popcount(masks[1]) != 3 || (shared != 0b1001 && shared != 0b0110))
        return std::nullopt;
    // Near enough to whole pixels that it covers the centres of the same pixels as if it were on them.
    constexpr float kTolerance = 1e-3f;
    const Rect bounds{glm::round(batch.bounds.min), glm::round(batch.bounds.max)};
    const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThan(glm::abs(a - b), Vec2(kTolerance))); };
    if (!near(bounds.min, batch.bounds.min) || !near(bounds.max, batch.bounds.max)) return std::nullopt;
    copy.area = bounds.Intersection(batch.state.clip).Intersection({Vec2(0), screenSize});
    if (copy.area.Width() <= 0 || copy.area.Height() <= 0) return std::nullopt;
    return copy;
}

std::size_t GlDevice::CopiedPictures() const {
    return std::size_t(std::ranges::count_if(_copies, [](const Copy& copy) { return copy.picture != nullptr; }));
}

void GlDevice::KeepCopies(const DrawList& list) {
    _copyFor.assign(list.batches.size(), -1);
    std::vector<Copy> copies;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        if (!_drawnBatches[i] || !MayCopy(batch)) continue;
        std::optional<Copy> described = DescribeCopy(list, batch, list.screenSize);
        if (!described) continue;
        const auto same = std::ranges::find_if(_copies, [&](const Copy& copy) {
            return copy.state == described->state && copy.corners == described->corners &&
                   copy.uploads == described->uploads && copy.area == described->area;
        });
        if (same == _copies.end()) {
            copies.push_back(std::move(*described));
        } else {
            copies.push_back(std::move(*same));
            // Made once it is drawn a second time alike, for one that changes every frame is not worth it.
            if (!copies.back().picture) MakeCopy(list, batch, copies.back());
        }
        _copyFor[i] = std::ptrdiff_t(copies.size()) - 1;
    }
    _copies = std::move(copies);
}

void GlDevice::MakeCopy(const DrawList& list, const DrawList::Batch& batch, Copy& copy) {
    const GlProgram& program = ProgramFor(batch.state, Untinted(list, batch));
    if (!program.IsValid()) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // A window stores its rows from the top, and its channels mostly in this order: a copy that matches both is laid
    // by copying memory. The picture is drawn into the copy itself, then turned upside down.
    const auto width = GLsizei(copy.area.Width()), height = GLsizei(copy.area.Height());
    if (!batch.state.nearest) return MakeScaledCopy(list, batch, copy, program, GLuint(target));
    // Where the driver cannot draw into it, the picture is drawn as it comes.
    if (!OpenCopy(copy, width, height, nullptr)) return glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    // The screen's pixels of the area fall on the copy's.
    glViewport(-GLint(copy.area.min.x), -GLint(copy.area.min.y), GLsizei(list.screenSize.x),
               GLsizei(list.screenSize.y));
    program.Use(list, batch.state);
    Apply(batch.state, copy.area, list.screenSize, _nearest.Name());
    glDisable(GL_SCISSOR_TEST);
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(unsigned)));
    const std::vector<std::uint8_t> rows = ReadRowsFromTheTop(0, 0, width, height);
    glBindTexture(GL_TEXTURE_2D, copy.picture->Name());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA_EXT, GL_UNSIGNED_BYTE, rows.data());
    glViewport(0, 0, GLsizei(list.screenSize.x), GLsizei(list.screenSize.y));
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

// Gives a copy its picture in the window's order of channels, holding `pixels` (or nothing yet), and a framebuffer
// over it, left bound; without either the copy is left empty, and false is returned.
bool GlDevice::OpenCopy(Copy& copy, int width, int height, const void* pixels) {
    copy.picture = std::make_unique<GlObject>(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, copy.picture->Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels);
    copy.framebuffer = std::make_unique<GlObject>(GlObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer->Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.picture->Name(), 0);
    if (glGetError() == GL_NO_ERROR && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return true;
    copy.picture.reset();
    copy.framebuffer.reset();
    return false;
}

void GlDevice::MakeScaledCopy(const DrawList& list, const DrawList::Batch& batch, Copy& copy, const GlProgram& program,
                              unsigned target) {
    // Sampled between its texels, it is drawn where it lies on the screen, into a target of the screen's size, so that
    // each pixel comes out as on the screen; then read into the copy.
    if (!_shading || !_shading->Suits(list.screenSize, false))
        _shading = std::make_unique<Target>(list.screenSize, false);
    glBindFramebuffer(GL_FRAMEBUFFER, _shading->framebuffer.Name());
    program.Use(list, batch.state);
    Apply(batch.state, copy.area, list.screenSize, _nearest.Name());
    glDrawElements(GL_TRIANGLES, GLsizei(batch.indexCount), GL_UNSIGNED_INT,
                   Offset(batch.firstIndex * sizeof(unsigned)));
    const auto width = GLsizei(copy.area.Width()), height = GLsizei(copy.area.Height());
    const std::vector<std::uint8_t> rows =
        ReadRowsFromTheTop(GLint(copy.area.min.x), GLint(copy.area.min.y), width, height);
    // Where the driver cannot copy from it, the picture is drawn as it comes.
    OpenCopy(copy, width, height, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, target);
}

void GlDevice::DrawCopy(const Copy& copy, const Rect& clip) const {
    const Rect part = copy.area.Intersection(clip);
    if (part.Width() <= 0 || part.Height() <= 0) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copy.framebuffer->Name());
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The copy's first row is the top of its area: the screen's row at height y is the copy's row `top - y`.
    const auto left = GLint(part.min.x - copy.area.min.x), right = GLint(part.max.x - copy.area.min.x);
    const auto top = copy.area.max.y;
    glBlitFramebuffer(left, GLint(top - part.min.y), right, GLint(top - part.max.y), GLint(part.min.x),
                      GLint(part.min.y), GLint(part.max.x), GLint(part.max.y), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(target));
}

std::optional<GlDevice::Copy> GlDevice::DescribeLifted(const DrawList& list, const Piece& piece, std::size_t index) {
    const DrawList::Batch& batch = *piece.batch;
    const auto at = [&](std::size_t k) -> const DrawList::Vertex& { return list.vertices[list.indices[index + k]]; };
    Rect bounds{at(0).position, at(0).position};
    for (std::size_t k = 1; k < 6; ++k) bounds = bounds.Including(at(k).position);
    const Rect shown = bounds.Intersection(piece.clip);
    if (shown.Width() <= 0 || shown.Height() <= 0 || shown.Width() * shown.Height() < kLeastLifted) return std::nullopt;
    Copy copy{.state = batch.state, .uploads = TexturePages::Uploads()};
    // One upright rectangle: each triangle takes three corners of its bounds, and the two share a diagonal.
    unsigned masks[2] = {0, 0};
    for (std::size_t k = 0; k < 6; ++k) {
        const Vec2 position = at(k).position;
        const bool right = position.x == bounds.max.x, top = position.y == bounds.max.y;
        if ((!right && position.x != bounds.min.x) || (!top && position.y != bounds.min.y)) return std::nullopt;
        const unsigned corner = unsigned(right) + 2 * unsigned(top);
        masks[k / 3] |= 1u << corner;
        copy.corners[corner] = at(k);
    }
    const unsigned shared = masks[0] & masks[1];
    if (std::popcount(masks[0]) != 3 || std::popcount(masks[1]) != 3 || (shared != 0b1001 && shared != 0b0110))
        return std::nullopt;
    // Each side lies clear of the centres of pixels, with room for the rasteriser's rounding, or beyond what the batch
    // may draw, so that the pixels whose centres the rectangle covers are its area, and no pixel beside it is in doubt.
    const Rect clip = batch.state.clip.Intersection({Vec2(0), list.screenSize});
    constexpr float kRounding = 1.f / 16;
    const auto clear = [](float at) { return std::abs(at - 0.5f - std::round(at - 0.5f)) > kRounding; };
    if ((bounds.min.x > clip.min.x && !clear(bounds.min.x)) || (bounds.min.y > clip.min.y && !clear(bounds.min.y)) ||
        (bounds.max.x < clip.max.x && !clear(bounds.max.x)) || (bounds.max.y < clip.max.y && !clear(bounds.max.y))) {
        return std::nullopt;
    }
    copy.area = Rect{glm::ceil(bounds.min - 0.5f), glm::floor(bounds.max + 0.5f)}.Intersection(clip);
    if (copy.area.Width() <= 0 || copy.area.Height() <= 0) return std::nullopt;
    return copy;
}

std::size_t GlDevice::LiftedPictures() const {
    return std::size_t(
        std::ranges::count_if(_lifted, [](const Lifted& lifted) { return lifted.copy.picture != nullptr; }));
}

void GlDevice::Lift(const DrawList& list, std::vector<Piece>::iterator first, std::vector<Piece>::iterator end,
                    const std::function<void()>& open) {
    // Where the pieces before draw, within their clips.
    std::vector<Rect> drawn;
    const auto touched = [&](const Piece& piece, std::size_t index, const Rect& part) {
        if (std::ranges::any_of(drawn, [&](const Rect& area) { return Reaches(area, part); })) return true;
        for (std::size_t i = piece.firstIndex; i < index; i += 3) {
            const Vec2 corner = list.vertices[list.indices[i]].position;
            const Rect bounds = Rect{corner, corner}
                                    .Including(list.vertices[list.indices[i + 1]].position)
                                    .Including(list.vertices[list.indices[i + 2]].position);
            if (Reaches(bounds, part)) return true;
        }
        return false;
    };
    for (auto piece = first; piece != end; ++piece) {
        if (piece->indexCount == 0) continue;
        const DrawList::Batch& batch = *piece->batch;
        const DrawState& state = batch.state;
        // A plain picture's pieces keep all of its triangles, whose rectangles start at even ones.
        const bool mayHold = !state.material && state.surface == Surface::Picture &&
                             state.stencilUse == StencilUse::Test && state.stencilDepth == 0 && !MayCopy(batch) &&
                             piece->firstIndex == batch.firstIndex && piece->indexCount == batch.indexCount;
        for (std::size_t index = piece->firstIndex; mayHold && index + 6 <= piece->firstIndex + piece->indexCount;
             index += 6) {
            std::optional<Copy> described = DescribeLifted(list, *piece, index);
            if (!described || touched(*piece, index, described->area.Intersection(piece->clip))) continue;
            const auto same = std::ranges::find_if(_lifted, [&](const Lifted& lifted) {
                const Copy& copy = lifted.copy;
                return copy.state == described->state && copy.corners == described->corners &&
                       copy.uploads == described->uploads && copy.area == described->area;
            });
            if (same == _lifted.end()) {
                _liftedNow.push_back({.copy = std::move(*described), .index = index - batch.firstIndex});
                continue;
            }
            _liftedNow.push_back(std::move(*same));
            _lifted.erase(same);
            // The same rectangle, though shapes before it in the batch may come and go.
            Lifted& lifted = _liftedNow.back();
            lifted.index = index - batch.firstIndex;
            // Made once it is drawn a second time alike, for one that changes every frame is not worth it.
            if (!lifted.copy.picture && !lifted.refused) MakeLifted(list, *piece, lifted);
            if (!lifted.copy.picture) continue;
            open();
            DrawCopy(lifted.copy, piece->clip);
            piece->liftedFirst = index;
            piece->liftedCount = 6;
            break;
        }
        drawn.push_back(batch.bounds.Intersection(piece->clip));
    }
}

void GlDevice::MakeLifted(const DrawList& list, const Piece& piece, Lifted& lifted) {
    const DrawList::Batch& batch = *piece.batch;
    const GlProgram& program = ProgramFor(batch.state, Untinted(list, batch));
    lifted.refused = true;
    if (!program.IsValid()) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // Drawn where it lies onto nothing, as the batch draws it, so that each pixel comes out as on the screen wherever
    // the rectangle is opaque; that is all of it, or it is drawn with the batch.
    if (!_shading || !_shading->Suits(list.screenSize, false))
        _shading = std::make_unique<Target>(list.screenSize, false);
    glBindFramebuffer(GL_FRAMEBUFFER, _shading->framebuffer.Name());
    program.Use(list, batch.state);
    Apply(batch.state, lifted.copy.area, list.screenSize, _nearest.Name());
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, Offset((batch.firstIndex + lifted.index) * sizeof(unsigned)));
    const Rect& area = lifted.copy.area;
    const auto width = GLsizei(area.Width()), height = GLsizei(area.Height());
    const std::vector<std::uint8_t> rows = ReadRowsFromTheTop(GLint(area.min.x), GLint(area.min.y), width, height);
    bool opaque = true;
    for (std::size_t alpha = 3; alpha < rows.size() && opaque; alpha += Bitmap::kChannels) opaque = rows[alpha] == 255;
    // Where the driver cannot copy from it, the batch draws it.
    if (opaque || !batch.state.blend) lifted.refused = !OpenCopy(lifted.copy, width, height, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

const GlProgram& GlDevice::ProgramFor(const DrawState& state, bool untinted) {
    const Shader* shader = state.material ? &state.material->GetShader() : nullptr;
    const bool cutsAlpha = state.stencilUse != StencilUse::Test;
    const bool zeroed = shader && shader->Zeroed(state.material->Values());
    const Surface surface =
        untinted && state.surface == Surface::Picture && !shader ? Surface::Untinted : state.surface;
    return _programs.try_emplace({surface, shader, cutsAlpha, zeroed}, surface, shader, cutsAlpha, zeroed)
        .first->second;
}

}  // namespace nuvora
