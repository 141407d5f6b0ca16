/*
 * Builds an image's triangles anew for each draw. `BuildMesh` spreads the sprite over `Area`, cuts
 * away what the fill leaves uncovered and then lets the node's running mesh effects change the
 * rest. The fill is measured over the same `Area`, so with the aspect preserved it follows the
 * picture and not the whole node.
 */
#include "engine/render/image.h"

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/scene/component_type.h"
#include "engine/scene/register.h"

namespace nuvora {
namespace {

/// The part of the mesh swept counter-clockwise from an angle. Cuts only make convex pieces, so it takes two halves.
Mesh Sector(const Mesh& mesh, Vec2 centre, float from, float sweep) {
    // `Cut` keeps the side its direction points to, so a wedge is what lies left of the start ray
    // and right of the end ray. A sweep of 270 from 90 becomes 90 to 270 and 270 to 360.
    const auto wedge = [&](float start, float end) {
        return mesh.Cut(centre, Direction(start + 90)).Cut(centre, Direction(end - 90));
    };
    Mesh sector = wedge(from, from + std::min(sweep, 180.f));
    if (sweep > 180) sector.Append(wedge(from + 180, from + sweep));
    return sector;
}

}  // namespace

NV_REGISTER(Image)

void Image::SetNativeSize() {
    if (!_sprite) return;
    GetNode().SetAnchors(GetNode().AnchorMin(), GetNode().AnchorMin());
    GetNode().SetSizeDelta(_sprite->size);
}

void Image::BuildMesh(Mesh& mesh) const {
    BuildSpriteMesh(mesh, _sprite.get(), _type, Area(), _pixelScale, GetColor() * Tint());
    if (_fillAmount <= 0) return mesh.Clear();
    if (_fillAmount < 1) ApplyFill(mesh);
    for (const auto& component : GetNode().RawComponents()) {
        if (component.get() == this || !component->Running()) continue;
        // By the registered types rather than a cast: this runs for every image on screen, every frame.
        if (component->AttachedType().Is(MeshEffect::StaticType()))
            static_cast<const MeshEffect&>(*component).ModifyMesh(mesh);
    }
}

void Image::Draw(Painter& painter) const {
    static Mesh mesh;  // reused, to spare an allocation for each image in each frame
    BuildMesh(mesh);
    painter.SetAdditive(_additive);
    painter.DrawMesh(_sprite.get(), mesh);
}

void Image::OnWake() {
    const Node& node = GetNode();
    if (node.SizeDelta() == Vec2(0) && node.AnchorMin() == node.AnchorMax()) SetNativeSize();
}

Vec2 Image::PreferredSize() const {
    if (!_sprite) return Vec2(0);
    if (EffectiveFit(_type, _sprite.get()) == SpriteFit::Simple) return _sprite->size;
    return Vec2(_sprite->border[0] + _sprite->border[2], _sprite->border[1] + _sprite->border[3]) * _pixelScale;
}

Rect Image::Area() const {
    const Rect area = GetNode().LocalRect();
    if (!_preserveAspect || !_sprite) return area;
    // An area of 200 by 100 and a sprite of 50 by 50 give ratios 4 and 2; the smaller fits it as
    // 100 by 100, centred.
    const Vec2 ratio = area.Size() / _sprite->size;
    return Rect::Around(area.Center(), _sprite->size * std::min(ratio.x, ratio.y));
}

void Image::ApplyFill(Mesh& mesh) const {
    const Rect area = Area();
    const float sweep = 360 * _fillAmount;
    if (_fill == ImageFill::Clockwise || _fill == ImageFill::CounterClockwise) {
        // `Sector` sweeps counter-clockwise, so a clockwise fill starts at its far end: a quarter
        // from 90 covers 0 to 90.
        mesh = Sector(mesh, area.Center(), _fill == ImageFill::Clockwise ? _fillAngle - sweep : _fillAngle, sweep);
        return;
    }
    // In the order of the first four `ImageFill` values.
    static constexpr Vec2 kGrowth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vec2 growth = kGrowth[int(_fill) % std::size(kGrowth)];
    // At 0.25, `FromLeft` cuts at x = 0.25 and keeps the left; `FromRight` cuts at 0.75 and keeps
    // the right.
    mesh = mesh.Cut(area.At(0.5f + growth * (_fillAmount - 0.5f)), -growth);
}

}  // namespace nuvora
