#include "engine/render/picture_prefetch.h"

#include <memory>
#include <vector>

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
    if (!node.Active()) return;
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

void PrefetchPictures(const Node& root) { Texture::Prefetch(ActivePictures(root), kThreads); }

}  // namespace nuvora
