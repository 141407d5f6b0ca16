/// Keeps a picture of what each batch drawn through a material covered, and copies it for as long as the batch comes
/// again unchanged. In software a material's shader is paid for on every pixel of every frame; a plank at rest then
/// costs what a plain sprite does.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"

namespace nuvora {

class BatchCache final {
public:
    struct Picture {
        GlObject texture{GlObject::Kind::Texture};
        GlObject framebuffer{GlObject::Kind::Framebuffer};
        /// In screen pixels, whole ones.
        Rect area;
        /// The batch's triangles, one vertex each corner, textured with the picture.
        std::vector<DrawList::Vertex> copy;
        /// Whether the batch has been drawn into it.
        bool drawn = false;
    };

    /// For each batch of `list`, the picture that stands for it, or null where the batch is to be drawn itself. A
    /// picture that is not yet drawn must be before it is copied. Forgets the batches that `list` lacks. Needs the
    /// window's context.
    std::vector<Picture*> Update(const DrawList& list);

private:
    /// All that decides what a batch puts on screen.
    struct Key {
        DrawState state;
        std::vector<float> values;
        Vec2 screenSize{0};
        Rect view;
        /// In the order of its indices.
        std::vector<DrawList::Vertex> vertices;

        bool operator==(const Key& other) const;
    };
    struct Entry {
        Key key;
        std::unique_ptr<Picture> picture;
        bool seen = false;
    };

    static bool Keeps(const DrawState& state);
    static Key KeyOf(const DrawList& list, const DrawList::Batch& batch);
    static std::unique_ptr<Picture> PictureFor(const Key& key);

    /// By material and the batch's place among those of that material in the frame.
    std::map<std::pair<const Material*, int>, Entry> _entries;
};

}  // namespace nuvora
