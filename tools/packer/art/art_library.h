#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/variables.h"
#include "packer/art/palette.h"
#include "packer/art/sheet.h"

namespace nuvora::art {

/// One picture to make: a <sprite> element with one set of its loop variables.
struct SpriteSource {
    SheetNode element;
    Variables variables;
    std::string bundle;
    std::vector<double> size, border, pivot;
    double resolution = 1;
};

/// Everything that the sheets of a folder declare: sprites, aliases, atlases and the palette.
class ArtLibrary final {
public:
    /// Reads every sheet below `artDir`. Mistakes are collected in Errors(), and the rest is still read.
    explicit ArtLibrary(const std::filesystem::path& artDir);

    /// By key. An alias is one more entry with the same source.
    const std::map<std::string, SpriteSource>& Sprites() const { return _sprites; }
    /// Atlas name to sprite name to sprite key.
    const std::map<std::string, std::map<std::string, std::string>>& Atlases() const { return _atlases; }
    const std::vector<ContentError>& Errors() const { return _errors; }
    const Palette& Colours() const { return _palette; }

    const SpriteSource& Sprite(const std::string& key) const;
    /// The element of that id in `sheet`, or else in the shared sheet.
    SheetNode Definition(const Sheet& sheet, const std::string& id) const;

private:
    template <class Action>
    void Collecting(Action action);
    void ReadAll(const char* elementName, void (ArtLibrary::*read)(SheetNode, const Variables&));
    void ReadRamp(SheetNode element, const Variables& variables);
    void ReadSprite(SheetNode element, const Variables& variables);
    void ReadAlias(SheetNode element, const Variables& variables);
    void AddSprite(const std::string& key, SpriteSource source);
    void AddToAtlas(const std::string& atlas, const std::string& name, const std::string& key);

    std::vector<std::unique_ptr<Sheet>> _sheets;
    const Sheet* _shared = nullptr;
    Palette _palette;
    std::map<std::string, SpriteSource> _sprites;
    std::map<std::string, std::map<std::string, std::string>> _atlases;
    std::vector<ContentError> _errors;
};

}  // namespace nuvora::art
