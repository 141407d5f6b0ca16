/*
 * Makes sprites from a JSON description with a picture beside it, or from a picture's bytes alone.
 * Either way the texture is given a function that yields the encoded bytes.
 */
#include "engine/render/sprite.h"

#include "base/json.h"
#include "engine/render/texture.h"
#include "platform/bitmap.h"

namespace nuvora {

// The name and the texture are not among the described fields; `Load` fills them in.
BOOST_DESCRIBE_STRUCT(Sprite, (), (size, border, pivot, outlines))

Asset<Sprite> Sprite::Load(const AssetSource& source) {
    auto sprite = std::make_shared<Sprite>(ParseJson<Sprite>(source.Bytes(".json")));
    if (sprite->size.x <= 0 || sprite->size.y <= 0) throw JsonError("a sprite needs a size");
    sprite->name = source.Name();
    sprite->texture = std::make_shared<Texture>(source.entry, [source] { return source.Bytes(); });
    // A passing texture gives up its pixels once it has gone more than 200 paints undrawn and
    // another passing one loads.
    if (!sprite->outlines.empty()) sprite->texture->MarkPassing();
    return sprite;
}

Asset<Sprite> Sprite::FromFileContent(std::string name, std::string encoded) {
    // Decoded only to learn the size and to refuse a bad file; these pixels are not passed on.
    const std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
    if (!bitmap) return nullptr;
    auto texture = std::make_shared<Texture>(name, [encoded = std::move(encoded)] { return encoded; });
    return std::make_shared<Sprite>(
        Sprite{.name = std::move(name), .size = Vec2(bitmap->width, bitmap->height), .texture = std::move(texture)});
}

}  // namespace nuvora
