/// Packs small pictures side by side into shared textures, so that they draw in one batch. Large ones get their own.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "base/math.h"
#include "engine/render/gl_object.h"

namespace nuvora {

/// A picture's place on the graphics card. A page lives as long as any region on it.
struct TextureRegion {
    std::shared_ptr<const GlObject> page;
    /// `min` is the picture's bottom left corner, `max` its top right one.
    Rect uv;
    /// In texels.
    Vec2 size{0};
    /// Alone on its page, so that nothing else draws in its batches.
    bool own = false;
};

class TexturePages final {
public:
    /// One byte a texel for distance fields, four for colour.
    explicit TexturePages(int channels) : _channels(channels) {}

    /// Whether a picture of this size would go on a page of its own, which leaves the graphics card with it.
    static bool TakesOwnPage(int width, int height, bool share = true);
    /// Uploads rows given from the top. Needs the window's context.
    TextureRegion Add(int width, int height, std::span<const std::uint8_t> texels, bool share = true);
    /// How many uploads there have been to pages of any kind. Whatever is drawn can only look different once it grows.
    static std::uint64_t Uploads() { return uploads; }

private:
    /// A row of a page that takes pictures of about one height, left to right.
    struct Shelf {
        std::weak_ptr<const GlObject> page;
        int top = 0;
        int height = 0;
        int used = 0;
    };
    struct Slot {
        std::shared_ptr<const GlObject> page;
        int x = 0;
        int y = 0;
    };

    Slot Reserve(int width, int height);
    std::shared_ptr<const GlObject> NewPage(int width, int height) const;
    void Upload(const Slot& slot, int width, int height, const std::uint8_t* texels) const;

    static inline std::uint64_t uploads = 0;

    int _channels;
    std::vector<Shelf> _shelves;
};

}  // namespace nuvora
