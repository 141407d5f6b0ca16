/// An asset is immutable content from a bundle. An asset class says where its kind lives and how to read it:
///
///     static constexpr std::string_view kFolder = "Sprites", kExtension = ".png";
///     static Asset<Sprite> Load(const AssetSource& source);  // throws on bad data
///
/// A field of type `Asset<T>` is then given in content by its key, as in `sprite=Kit/Panel`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace nuvora {

class Bundle;

template <class T>
using Asset = std::shared_ptr<const T>;

/// One entry of a bundle. It stays readable after the bundle is closed, so an asset may keep it and read lazily.
struct AssetSource {
    std::shared_ptr<const Bundle> bundle;
    /// As in "game/Sprites/Kit/Panel.png".
    std::string entry;

    /// Reads the entry, or the companion whose name has `suffix` added. Throws when it can't.
    std::string Bytes(std::string_view suffix = "") const;
    /// The file name without folders and extension.
    std::string Name() const;
};

/// A table, level or other text.
struct TextAsset {
    std::string name;
    std::string text;

    static Asset<TextAsset> Load(const AssetSource& source);
};

}  // namespace nuvora
