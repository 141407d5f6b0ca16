/// A compiled shader program: one kind of surface, plain or through a material.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl_object.h"

namespace nuvora {

struct Shader;

class GlProgram final {
public:
    /// Compiles the two stages into `program` and links them; false, having logged why, if that fails.
    static bool Link(unsigned program, const std::string& vertexCode, const std::string& fragmentCode,
                     std::string_view name);

    /// `shader` may be null. `cutsAlpha` makes the variant that draws the shapes of masks.
    /// `zeroed` builds the shader's code with its zeroable uniforms as constant zeros.
    GlProgram(Surface surface, const Shader* shader, bool cutsAlpha, bool zeroed = false);

    /// False when it did not compile; that has been logged.
    bool IsValid() const { return _valid; }
    void Use(const DrawList& list, const DrawState& state) const;
    /// Whether it draws differently as time goes on, even with all else the same.
    bool ReadsTime() const { return _time >= 0; }

private:
    int Location(const char* name) const;
    void SetMaterialUniforms(const DrawList& list, const DrawState& state) const;

    GlObject _program{GlObject::Kind::Program};
    bool _valid = false;
    int _screenSize, _alphaCutoff, _view, _time, _spriteUv, _spriteSize, _worldToSprite;
    /// In the order of the shader's uniforms.
    std::vector<int> _locations;
};

}  // namespace nuvora
