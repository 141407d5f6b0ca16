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

template <class T>
void AddPictures(const Node& root, std::vector<std::shared_ptr<Texture>>& textures) {
    for (const Ref<T>& drawer : root.GetAllInChildren<T>(false)) {
        if (drawer->Enabled() && drawer->GetSprite()) textures.push_back(drawer->GetSprite()->texture);
    }
}

}  // namespace

void PrefetchPictures(const Node& root) {
    std::vector<std::shared_ptr<Texture>> textures;
    AddPictures<Image>(root, textures);
    AddPictures<SpriteRenderer>(root, textures);
    Texture::Prefetch(textures, kThreads);
}

}  // namespace nuvora
