/// Packs small pictures side by side into shared textures, so that they draw in one batch. Large ones get their own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/math.h"
#include "engine/render/gl_object.h"

namespace nuvora {

/// A texture on the graphics card: one that pictures share, or one picture's own. A shared one starts with few rows
/// and grows as pictures come, so that the last page opened holds no more memory than its pictures need.
class TexturePage final {
public:
    TexturePage(int width, int height, int channels);

    unsigned Name() const { return _texture->Name(); }
    Vec2 Size() const { return Vec2(_width, _height); }

private:
    friend class TexturePages;

    std::unique_ptr<GlObject> _texture;
    int _width;
    int _height;
    int _channels;
};

/// A picture's place on the graphics card. A page lives as long as any region on it.
struct TextureRegion {
    std::shared_ptr<const TexturePage> page;
    /// In texels of the page: `min` is the picture's bottom left corner, `max` its top right one.
    Rect texels;
    /// In texels.
    Vec2 size{0};
    /// Alone on its page, so that nothing else draws in its batches.
    bool own = false;

    /// Where the picture lies on its page as the page is now, from 0 to 1. A page grows by doubling its rows, which
    /// halves these exactly, so that every pixel drawn from them is the same as on a page that had all its rows.
    Rect Uv() const { return {texels.min / page->Size(), texels.max / page->Size()}; }
};

class TexturePages final {
public:
    /// One byte a texel for distance fields, four for colour.
    explicit TexturePages(int channels) : _channels(channels) {}

    /// Whether a picture of this size would go on a page of its own, which leaves the graphics card with it.
    static bool TakesOwnPage(int width, int height, bool share = true);
    /// Uploads rows given from the top. Needs the window's context.
    TextureRegion Add(int width, int height, std::span<const std::uint8_t> texels, bool share = true);
    /// Once the shared pages hold `texels` or more, `makeRoom` is called before another opens, to give back through
    /// `Release` the places of pictures that may go; the pictures that come next take those places first.
    void LimitShared(std::size_t texels, std::function<void()> makeRoom);
    /// Gives back the place of a picture on a shared page, for another picture to take. A page goes with the last
    /// picture on it.
    void Release(const TextureRegion& region);
    /// How many uploads there have been to pages of any kind. Whatever is drawn can only look different once it grows.
    static std::uint64_t Uploads() { return uploads; }
    /// How many times a page has grown. The places of the pictures on it are then others, and what was laid out
    /// before is to be laid out again.
    static std::uint64_t Growths() { return growths; }

private:
    /// Texels along a shelf, from `from` up to `to`.
    struct Gap {
        int from = 0;
        int to = 0;
    };
    /// A row of a page that takes pictures of about one height, left to right.
    struct Shelf {
        std::weak_ptr<TexturePage> page;
        int top = 0;
        int height = 0;
        int used = 0;
        /// Left by pictures given back, from left to right, none touching the next.
        std::vector<Gap> gaps;
    };
    struct Slot {
        std::shared_ptr<TexturePage> page;
        int x = 0;
        int y = 0;
    };

    Slot Reserve(int width, int height);
    /// A place that a picture gave back on a shelf of that height, if one is wide enough.
    std::optional<Slot> TakeGap(int width, int shelfHeight);
    std::size_t SharedTexels() const;
    std::shared_ptr<TexturePage> NewPage(int width, int height) const;
    /// Gives a shared page at least so many rows, keeping what it holds.
    static void Grow(TexturePage& page, int rows);
    void Upload(const Slot& slot, int width, int height, const std::uint8_t* texels) const;

    static inline std::uint64_t uploads = 0;
    static inline std::uint64_t growths = 0;

    int _channels;
    std::vector<Shelf> _shelves;
    std::size_t _mostSharedTexels = SIZE_MAX;
    std::function<void()> _makeRoom;
};

}  // namespace nuvora
