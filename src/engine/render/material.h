/// A shader with values for its uniforms. Copy one, or ask a drawable for `OwnMaterial()`, to give it values of its
/// own.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace nuvora {

struct Shader;

class Material final {
public:
    static constexpr std::string_view kFolder = "Material", kExtension = ".mat";

    static Asset<Material> Load(const AssetSource& source);
    /// From the text of a material file. Throws `ContentError`.
    Material(std::string_view name, std::string_view source);

    bool Has(std::string_view name) const;

    /// A name that the shader lacks is passed over, and reads as zero. Surplus numbers are dropped.
    void SetFloats(std::string_view name, std::span<const float> values);
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vec4 value);
    /// Reaches the shader as it is: straight, not premultiplied.
    void SetColor(std::string_view name, Color value);

    std::span<const float> GetFloats(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;

    const Shader& GetShader() const { return *_shader; }
    std::span<const float> Values() const { return _values; }

private:
    const Shader* _shader;
    std::vector<float> _values;
};

}  // namespace nuvora
