/*
 * Gathers the textures that the components of a node tree will draw, for decoding ahead or for
 * holding on to. One walk heeds the switches of nodes and components, and its result goes to
 * `Texture::Prefetch`; the other takes particle emitters in whatever state they are. A third
 * function turns weak references back into such a list. The lists hold shared pointers, so a
 * texture in one stays alive as long as the list does.
 */
#include "engine/render/picture_prefetch.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/particles/particle_emitter.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace nuvora {
namespace {

/// Enough that, while one decodes the largest picture, which the first frame waits for, the others do all the rest.
constexpr unsigned kThreads = 4;

// By the nodes' own switches, so that it serves for an instance outside the scene as well.
void AddPictures(const Node& node, std::vector<std::shared_ptr<Texture>>& textures) {
    // An inactive node ends the walk, so its children are left out whatever their own switches
    // say.
    if (!node.Active()) return;
    // Two images with one texture list it twice. `Texture::Prefetch` still queues it once, as
    // `AddTo` turns down a texture that already waits for its picture.
    if (const Ref<Image> image = node.Get<Image>(); image && image->Enabled() && image->GetSprite())
        textures.push_back(image->GetSprite()->texture);
    if (const Ref<SpriteRenderer> renderer = node.Get<SpriteRenderer>();
        renderer && renderer->Enabled() && renderer->GetSprite())
        textures.push_back(renderer->GetSprite()->texture);
    for (const std::unique_ptr<Node>& child : node.RawChildren()) AddPictures(*child, textures);
}

}  // namespace

std::vector<std::shared_ptr<Texture>> ActivePictures(const Node& root) {
    std::vector<std::shared_ptr<Texture>> textures;
    AddPictures(root, textures);
    return textures;
}

std::vector<std::shared_ptr<Texture>> ParticlePictures(const Node& root) {
    std::vector<std::shared_ptr<Texture>> textures;
    for (const auto& component : root.RawComponents()) {
        if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(component.get())) {
            for (const Asset<Sprite>& sprite : emitter->Sprites()) {
                if (sprite && std::ranges::find(textures, sprite->texture) == textures.end())
                    textures.push_back(sprite->texture);
            }
        }
    }
    for (const std::unique_ptr<Node>& child : root.RawChildren()) {
        // The child's list is a temporary that lasts until the loop ends, so its pointers can be
        // moved out. It has no duplicates of its own, but may repeat a texture found on this node
        // or under an earlier child.
        for (std::shared_ptr<Texture>& texture : ParticlePictures(*child)) {
            if (std::ranges::find(textures, texture) == textures.end()) textures.push_back(std::move(texture));
        }
    }
    return textures;
}

std::vector<std::shared_ptr<Texture>> StillLoaded(std::span<const std::weak_ptr<Texture>> pictures) {
    std::vector<std::shared_ptr<Texture>> loaded;
    for (const std::weak_ptr<Texture>& picture : pictures) {
        std::shared_ptr<Texture> texture = picture.lock();
        if (texture && std::ranges::find(loaded, texture) == loaded.end()) loaded.push_back(std::move(texture));
    }
    return loaded;
}

// `Texture::Prefetch` drops what an earlier call had ready for pictures that are not in this list,
// so prefetching a second root gives up the undrawn pictures of the first.
void PrefetchPictures(const Node& root) { Texture::Prefetch(ActivePictures(root), kThreads); }

}  // namespace nuvora
