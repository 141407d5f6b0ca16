/// A picture with a size, a pivot, and optionally a nine-slice border and an outline for physics.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace nuvora {

class Texture;

inline constexpr float kPixelsPerUnit = 100;

/// Lengths are logical pixels (canvas units), whatever the resolution of the file.
struct Sprite {
    static constexpr std::string_view kFolder = "Sprites", kExtension = ".png";

    std::string name;
    Vec2 size{kPixelsPerUnit};
    /// Left, bottom, right, top.
    Vec4 border{0};
    Vec2 pivot{0.5f};
    /// From the centre, y up. Holes are wound clockwise.
    std::vector<std::vector<Vec2>> outlines;
    std::shared_ptr<Texture> texture;

    static Asset<Sprite> Load(const AssetSource& source);
    /// From the content of any picture file, at its own size. Null when it does not decode.
    static Asset<Sprite> FromFileContent(std::string name, std::string encoded);

    Vec2 WorldSize() const { return size / kPixelsPerUnit; }
};

}  // namespace nuvora
