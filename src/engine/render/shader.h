/// The fixed part of a material file: a GLSL function `vec4 Shade()`, its uniforms with their defaults, and three
/// pragmas. docs/engine/drawing.md describes the format.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nuvora {

struct Shader {
    struct Uniform {
        std::string name;
        /// 1 for a float, up to 4 for a vec4.
        int components = 1;
        /// The length of an array, else 1.
        int count = 1;
        /// Where its numbers start among a material's values.
        std::size_t offset = 0;
    };

    std::string name;
    /// With the defaults taken out, as OpenGL ES allows none.
    std::string code;
    std::vector<Uniform> uniforms;
    std::vector<float> defaults;
    /// How far beyond a sprite's edges it draws, in the sprite's pixels.
    float padding = 0;
    bool additive = false;
    /// Uniforms that are often all zero together, and `code` with them made constant zeros. A material whose values
    /// for them are all zero is drawn with that code, from which the compiler leaves out what they take no part in.
    std::vector<std::string> zeroable;
    std::string zeroedCode;

    /// Equal files share one shader for the life of the process, so none is compiled twice. Throws `ContentError`.
    static const Shader& Parse(std::string_view name, std::string_view source);

    const Uniform* Find(std::string_view uniformName) const;
    /// Whether the values for the zeroable uniforms are all zero.
    bool Zeroed(std::span<const float> values) const;
};

}  // namespace nuvora
