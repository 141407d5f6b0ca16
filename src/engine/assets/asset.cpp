/*
 * Reads an asset's bytes through the bundle its source holds, and wraps an entry as text named
 * after its file.
 */
#include "engine/assets/asset.h"

#include <filesystem>

#include "engine/assets/bundle.h"

namespace nuvora {

std::string AssetSource::Bytes(std::string_view suffix) const { return bundle->Read(entry + std::string(suffix)); }

std::string AssetSource::Name() const { return std::filesystem::path(entry).stem(); }

Asset<TextAsset> TextAsset::Load(const AssetSource& source) {
    return std::make_shared<TextAsset>(TextAsset{source.Name(), source.Bytes()});
}

}  // namespace nuvora
