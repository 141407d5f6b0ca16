/*
 * Reads a map from sprite names to asset keys, and looks a sprite up among the assets only when it
 * is asked for by name.
 */
#include "engine/render/sprite_atlas.h"

#include "engine/assets/assets.h"

namespace nuvora {

Asset<SpriteAtlas> SpriteAtlas::Load(const AssetSource& source) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->_keys = ParseJson<decltype(_keys)>(source.Bytes());
    return atlas;
}

Asset<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = _keys.find(name);
    return found == _keys.end() ? nullptr : Assets::Find<Sprite>(found->second);
}

}  // namespace nuvora
