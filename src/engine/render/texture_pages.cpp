/*
 * Packs small pictures onto shared texture pages, and gives large ones, or those not to be shared,
 * a page of their own. `Add` puts a gutter around a shared picture, has `Reserve` find it a place
 * on a shelf, uploads it there and returns a region measured in texels. Shelves refer to their
 * pages weakly, so a page lives only while something else holds it, and the next reservation drops
 * the shelves of those gone. `Release` turns a place back into a gap for `TakeGap` to hand out.
 * Pages are made, grown and filled by GL calls, which need a current context.
 */
#include "engine/render/texture_pages.h"

#include <GLES3/gl32.h>

#include <algorithm>
#include <bit>
#include <cstdio>
#include <utility>

namespace nuvora {
namespace {

constexpr int kPageSide = 1024;
// The gutter makes 254 into 256, which is a whole number of shelf steps and no more than
// `kFirstRows`, so the tallest shared picture fits on a new page before it grows.
constexpr int kLargestShared = 254;
constexpr int kShelfStep = 16;
/// The rows that a shared page starts with; it doubles them as it fills, up to `kPageSide`.
constexpr int kFirstRows = 256;

/// Repeats the outermost texels once around the picture, so that filtering never reaches a neighbour.
std::vector<std::uint8_t> WithGutter(int width, int height, int channels, const std::uint8_t* texels) {
    const int rowBytes = width * channels;
    std::vector<std::uint8_t> padded;
    padded.reserve(std::size_t(width + 2) * (height + 2) * channels);
    // A picture of 2 rows runs y through -1, 0, 1, 2, which clamp to rows 0, 0, 1, 1. Both sides
    // must be at least 1, as the clamp has no valid range otherwise.
    for (int y = -1; y <= height; ++y) {
        const std::uint8_t* row = texels + std::clamp(y, 0, height - 1) * rowBytes;
        padded.insert(padded.end(), row, row + channels);
        padded.insert(padded.end(), row, row + rowBytes);
        padded.insert(padded.end(), row + rowBytes - channels, row + rowBytes);
    }
    return padded;
}

/// The texture of a page, its texels undefined.
std::unique_ptr<GlObject> NewTexture(int width, int height, int channels) {
    auto texture = std::make_unique<GlObject>(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, texture->Name());
    // Storage allocated this way can't be resized, so `Grow` has to make a new texture and copy
    // into it. There is a single level, hence a minifying filter without mipmaps.
    glTexStorage2D(GL_TEXTURE_2D, 1, channels == 1 ? GL_R8 : GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Whether textures can be copied into each other as they are, with no drawing: a software rasteriser then copies
/// their memory.
bool CopiesImages() {
    static const bool copies = [] {
        const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
        int major = 0, minor = 0;
        // "OpenGL ES 3.2" gives 32, the first version with `glCopyImageSubData` in its core. A
        // missing or differently worded version string counts as no, and `Grow` then copies
        // through a framebuffer.
        return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 && major * 10 + minor >= 32;
    }();
    return copies;
}

}  // namespace

TexturePage::TexturePage(int width, int height, int channels)
    : _texture(NewTexture(width, height, channels)), _width(width), _height(height), _channels(channels) {}

bool TexturePages::TakesOwnPage(int width, int height, bool share) {
    return !share || std::max(width, height) > kLargestShared;
}

TextureRegion TexturePages::Add(int width, int height, std::span<const std::uint8_t> texels, bool share) {
    if (TakesOwnPage(width, height, share)) {
        // No gutter is needed here: the picture's edge is the texture's edge, where sampling
        // clamps. The page gets no shelf, so it doesn't count towards the shared limit.
        const Slot own{NewPage(width, height)};
        Upload(own, width, height, texels.data());
        return {own.page, {Vec2(0, height), Vec2(width, 0)}, Vec2(width, height), true};
    }
    const Slot slot = Reserve(width + 2, height + 2);
    Upload(slot, width + 2, height + 2, WithGutter(width, height, _channels, texels.data()).data());
    // Steps over the gutter. The region's `min` is the bottom left and its `max` the top right: a
    // 10 by 20 picture in the slot at (0, 32) gets (1, 53) and (11, 33), from which `Release`
    // works the slot out again.
    const Vec2 topLeft(slot.x + 1, slot.y + 1);
    return {slot.page, {topLeft + Vec2(0, height), topLeft + Vec2(width, 0)}, Vec2(width, height)};
}

void TexturePages::LimitShared(std::size_t texels, std::function<void()> makeRoom) {
    _mostSharedTexels = texels;
    _makeRoom = std::move(makeRoom);
}

// Call it once per region at most: a second gap over the same texels would let two pictures have
// them.
void TexturePages::Release(const TextureRegion& region) {
    if (region.own || !region.page) return;
    // The picture's place takes its gutter too.
    const int from = int(region.texels.min.x) - 1, top = int(region.texels.max.y) - 1;
    const Gap gone{from, from + int(region.size.x) + 2};
    for (Shelf& shelf : _shelves) {
        if (shelf.top != top || shelf.page.lock() != region.page) continue;
        // Gaps stay sorted and neighbours are merged, so that wider pictures fit again. With gaps
        // 0 to 50 and 80 to 120, releasing 50 to 80 first joins the right one, then the left,
        // leaving 0 to 120.
        auto next = std::ranges::find_if(shelf.gaps, [&](const Gap& gap) { return gap.from >= gone.to; });
        next = shelf.gaps.insert(next, gone);
        if (next + 1 != shelf.gaps.end() && (next + 1)->from == next->to) {
            next->to = (next + 1)->to;
            shelf.gaps.erase(next + 1);
        }
        if (next != shelf.gaps.begin() && (next - 1)->to == next->from) {
            (next - 1)->to = next->to;
            shelf.gaps.erase(next);
        }
        return;
    }
}

std::optional<TexturePages::Slot> TexturePages::TakeGap(int width, int shelfHeight) {
    for (Shelf& shelf : _shelves) {
        // Only a shelf of exactly this height will do, so a gap in a taller one stays unused even
        // if the picture would fit.
        if (shelf.height != shelfHeight) continue;
        const auto gap = std::ranges::find_if(shelf.gaps, [&](const Gap& gap) { return gap.to - gap.from >= width; });
        if (gap == shelf.gaps.end()) continue;
        const Slot slot{shelf.page.lock(), gap->from, shelf.top};
        gap->from += width;
        if (gap->from == gap->to) shelf.gaps.erase(gap);
        return slot;
    }
    return std::nullopt;
}

std::size_t TexturePages::SharedTexels() const {
    std::vector<const TexturePage*> pages;
    std::size_t texels = 0;
    for (const Shelf& shelf : _shelves) {
        const std::shared_ptr<TexturePage> page = shelf.page.lock();
        // A page has a shelf for every row of pictures, but counts once, with its whole current
        // area, filled or not.
        if (!page || std::ranges::find(pages, page.get()) != pages.end()) continue;
        pages.push_back(page.get());
        texels += std::size_t(page->_width) * page->_height;
    }
    return texels;
}

TexturePages::Slot TexturePages::Reserve(int width, int height) {
    const auto forgetGone = [this] {
        std::erase_if(_shelves, [](const Shelf& shelf) { return shelf.page.expired(); });
    };
    forgetGone();
    // Rounding up lets pictures of similar height share a shelf: 22 rows, gutter included, take a
    // shelf of 32.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > kPageSide) continue;
        return {shelf.page.lock(), std::exchange(shelf.used, shelf.used + width), shelf.top};
    }
    if (std::optional<Slot> gap = TakeGap(width, shelfHeight)) return *gap;
    // New shelves go below the last one. With no shelves it gives `kPageSide`, so that nothing
    // fits and a new page is made without touching `_shelves.back()`.
    const auto nextTop = [this] { return _shelves.empty() ? kPageSide : _shelves.back().top + _shelves.back().height; };
    // The limit is soft: if making room frees no gap that fits, a page may still be added beyond
    // it.
    if (nextTop() + shelfHeight > kPageSide && _makeRoom && SharedTexels() >= _mostSharedTexels) {
        // Pictures that go give their places to those to come, and a page that they leave empty goes with them.
        _makeRoom();
        forgetGone();
        if (std::optional<Slot> gap = TakeGap(width, shelfHeight)) return *gap;
    }
    // Worked out afresh, since making room may have removed the last shelves.
    const int top = nextTop();
    Slot slot{};
    if (top + shelfHeight <= kPageSide) {
        slot = {_shelves.back().page.lock(), 0, top};
        Grow(*slot.page, top + shelfHeight);
    } else {
        slot = {
            NewPage(kPageSide, std::min(int(std::bit_ceil(unsigned(std::max(shelfHeight, kFirstRows)))), kPageSide))};
    }
    _shelves.push_back({slot.page, slot.y, shelfHeight, width});
    return slot;
}

std::shared_ptr<TexturePage> TexturePages::NewPage(int width, int height) const {
    return std::make_shared<TexturePage>(width, height, _channels);
}

void TexturePages::Grow(TexturePage& page, int rows) {
    if (rows <= page._height) return;
    int height = page._height;
    while (height < rows) height *= 2;
    std::unique_ptr<GlObject> larger = NewTexture(page._width, height, page._channels);
    if (CopiesImages()) {
        glCopyImageSubData(page.Name(), GL_TEXTURE_2D, 0, 0, 0, 0, larger->Name(), GL_TEXTURE_2D, 0, 0, 0, 0,
                           page._width, page._height, 1);
    } else {
        // Read as a framebuffer, the old texture gives its rows to the new one.
        GLint reading = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
        const GlObject framebuffer(GlObject::Kind::Framebuffer);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.Name(), 0);
        // Writes into the texture bound now, which is the larger one, as `NewTexture` leaves its
        // texture bound.
        glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, page._width, page._height);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, GLuint(reading));
    }
    // Regions stay valid, as they refer to the page rather than its texture and count in texels,
    // which more rows below don't shift.
    page._texture = std::move(larger);
    page._height = height;
    ++growths;
}

void TexturePages::Upload(const Slot& slot, int width, int height, const std::uint8_t* texels) const {
    ++uploads;
    glBindTexture(GL_TEXTURE_2D, slot.page->Name());
    // Rows are packed without padding: by default GL would expect a 5 texel row of one channel to
    // take 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot.x, slot.y, width, height, _channels == 1 ? GL_RED : GL_RGBA,
                    GL_UNSIGNED_BYTE, texels);
}

}  // namespace nuvora
