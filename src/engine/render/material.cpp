/*
 * Keeps a shader's uniform values as one flat row of floats, which starts as the shader's
 * defaults. The shader turns a name into an offset and a length in that row; every setter writes
 * through `SetFloats` and every named getter reads through `GetFloats`. Copies share the shader
 * but have rows of their own.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <array>

#include "engine/render/shader.h"

namespace nuvora {

Asset<Material> Material::Load(const AssetSource& source) {
    return std::make_shared<Material>(source.entry, source.Bytes());
}

Material::Material(std::string_view name, std::string_view source)
    : _shader(&Shader::Parse(name, source)), _values(_shader->defaults) {}

bool Material::Has(std::string_view name) const { return _shader->Find(name) != nullptr; }

void Material::SetFloats(std::string_view name, std::span<const float> values) {
    const Shader::Uniform* uniform = _shader->Find(name);
    if (!uniform) return;
    // The smaller length wins, so a write never runs into the next uniform: three floats given to
    // a single four-component uniform leave its fourth as it was.
    std::copy_n(values.begin(), std::min(int(values.size()), uniform->components * uniform->count),
                &_values[uniform->offset]);
}

void Material::SetFloat(std::string_view name, float value) { SetFloats(name, {&value, 1}); }

void Material::SetVector(std::string_view name, Vec4 value) {
    SetFloats(name, std::array{value.x, value.y, value.z, value.w});
}

void Material::SetColor(std::string_view name, Color value) {
    SetFloats(name, std::array{value.r, value.g, value.b, value.a});
}

std::span<const float> Material::GetFloats(std::string_view name) const {
    const Shader::Uniform* uniform = _shader->Find(name);
    return uniform ? Values().subspan(uniform->offset, uniform->components * uniform->count) : std::span<const float>();
}

Vec4 Material::GetVector(std::string_view name) const {
    const std::span<const float> values = GetFloats(name);
    // Starts at zero because fewer than four floats may come back: a lone 0.3 reads as (0.3, 0, 0,
    // 0).
    Vec4 vector(0);
    for (int i = 0; i < std::min(int(values.size()), 4); ++i) vector[i] = values[i];
    return vector;
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.x, value.y, value.z, value.w};
}

}  // namespace nuvora
