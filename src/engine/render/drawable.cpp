/*
 * Sets the material a drawable shares, and copies it lazily when a private one is asked for.
 */
#include "engine/render/drawable.h"

#include <stdexcept>

#include "engine/render/material.h"
#include "engine/scene/register.h"

namespace nuvora {

NV_REGISTER(Drawable)

void Drawable::SetMaterial(Asset<Material> material) {
    _material = std::move(material);
    // `CurrentMaterial` prefers the copy, so one left here would hide the new material.
    _ownMaterial.reset();
}

Material& Drawable::OwnMaterial() {
    if (!_material) throw std::logic_error(GetNode().Path() + " has no material");
    if (!_ownMaterial) _ownMaterial = std::make_shared<Material>(*_material);
    return *_ownMaterial;
}

}  // namespace nuvora
