/// A named set of sprites that the game picks from by name.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/sprite.h"

namespace nuvora {

class SpriteAtlas final {
public:
    static constexpr std::string_view kFolder = "Atlas", kExtension = ".spriteatlas";

    static Asset<SpriteAtlas> Load(const AssetSource& source);

    /// Null for a name that the atlas lacks.
    Asset<Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, std::string, std::less<>> _keys;
};

}  // namespace nuvora
