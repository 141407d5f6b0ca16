/*
 * Turns the tree of active nodes into one flat list of steps. Visit walks it depth first, passing
 * alpha, taps and clip down by value, and files each drawable in a unit, which is a canvas or a
 * sorting group. Flatten then sorts the units that sort and writes them out, nested ones in place.
 * Paint reads the steps forwards and GraphicsAt backwards, so what is drawn last is hit first.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <ranges>
#include <span>

#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/render/painter.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

namespace nuvora {
namespace {

const ComponentType& VisualType() {
    static const ComponentType& visual = Visual::StaticType();
    return visual;
}

/// Like a dynamic cast, but by the registered types: this runs for every component on screen, every frame.
const Visual* AsVisual(const Component& component, const ComponentType& visual) {
    return component.AttachedType().Is(visual) ? static_cast<const Visual*>(&component) : nullptr;
}

}  // namespace

DrawOrder::DrawOrder() { Rebuild(); }

void DrawOrder::Rebuild() {
    // Only the items are cleared, so the units keep their memory. Unit 0 is the root group;
    // OpenUnit never hands it out, so it keeps sorting.
    for (Unit& unit : std::span(_units).first(_unitCount)) unit.items.clear();
    _clips.clear();
    _steps.clear();
    if (_units.empty()) _units.emplace_back();
    _unitCount = 1;
    for (const auto& node : Scene::Root().RawChildren()) Visit(*node, {});
    Flatten(0);
}

std::vector<Ref<Graphic>> DrawOrder::GraphicsAt(Vec2 worldPoint) const {
    std::vector<Ref<Graphic>> hits;
    for (const Step& step : _steps | std::views::reverse) {
        const auto* graphic = step.takesTaps ? dynamic_cast<const Graphic*>(step.drawable) : nullptr;
        if (graphic && graphic->RaycastTarget() && graphic->Contains(worldPoint) && Admits(step.clip, worldPoint)) {
            hits.push_back(const_cast<Graphic*>(graphic));
        }
    }
    return hits;
}

void DrawOrder::Paint(Painter& painter) const {
    int clip = kNone;
    for (const Step& step : _steps) {
        // Skipped before the clip is switched, so a mask with nothing visible in it is not opened
        // for this step.
        if (step.alpha <= 0) continue;
        SwitchClip(painter, std::exchange(clip, step.clip), step.clip);
        painter.Begin(step.drawable->GetNode().WorldTransform(), step.alpha, step.drawable->CurrentMaterial());
        step.drawable->Draw(painter);
    }
}

void DrawOrder::Visit(const Node& node, Context context) {
    if (!node.Active()) return;
    DrawScope scope{.alpha = context.alpha, .takesTaps = context.takesTaps, .underCanvas = context.underCanvas};
    // One list serves the whole walk, so the node's drawables must be added before its children
    // are visited, as each visit clears it.
    _drawables.clear();
    const ComponentType& visualType = VisualType();
    for (const auto& component : node.RawComponents()) {
        const Visual* visual = AsVisual(*component, visualType);
        if (!visual) continue;
        visual->Affect(scope);
        const Drawable* drawable = visual->Running() ? visual->AsDrawable() : nullptr;
        if (drawable) _drawables.push_back(drawable);
    }
    if (scope.hidden) return;

    context = {scope.alpha, scope.takesTaps, scope.underCanvas, context.group, context.canvas, context.clip};
    if (scope.unit != DrawScope::Unit::None) OpenUnit(scope, context);
    for (const Drawable* drawable : _drawables)
        Add(*drawable, context, !scope.clipper || scope.clipper->ShowsOwnNode());
    if (scope.clipper) {
        _clips.push_back({scope.clipper, context.clip});
        context.clip = int(_clips.size()) - 1;
    }
    // Switched-off children are passed over here rather than in a call of their own.
    for (const auto& child : node.RawChildren()) {
        if (child->Active()) Visit(*child, context);
    }
}

void DrawOrder::OpenUnit(const DrawScope& scope, Context& context) {
    const int unit = _unitCount++;
    const bool isCanvas = scope.unit == DrawScope::Unit::Canvas;
    // The whole unit goes into its parent as a single item under one key, so nothing from outside
    // can sort in between its contents. A root group goes into unit 0 however deep its node lies.
    _units[scope.unit == DrawScope::Unit::RootGroup ? 0 : context.group].items.push_back({scope.key, {}, unit});
    if (unit == int(_units.size())) _units.emplace_back();
    _units[unit].sorts = !isCanvas;
    context.canvas = isCanvas ? unit : kNone;
    if (!isCanvas) context.group = unit;
    // What is lifted out of the order is lifted out of its masks as well.
    if (scope.unit != DrawScope::Unit::Group) context.clip = kNone;
}

void DrawOrder::Add(const Drawable& drawable, const Context& context, bool shown) {
    // A clipper that hides its own node gets alpha 0: Paint passes it over, but GraphicsAt does
    // not look at alpha, so it can still be tapped.
    const Step step{&drawable, shown ? context.alpha : 0, context.takesTaps && context.underCanvas, context.clip};
    const bool followsTree = context.canvas != kNone && !drawable.OverrideSorting();
    // A drawable that sorts by itself leaves its canvas for the group around it, where its key is
    // compared with that of the canvas.
    _units[followsTree ? context.canvas : context.group].items.push_back({drawable.Key(), step});
}

void DrawOrder::Flatten(int unit) {
    // The sort is stable, so equal keys stay in the order of the tree.
    if (_units[unit].sorts && !std::ranges::is_sorted(_units[unit].items, std::less(), &Item::key)) {
        std::ranges::stable_sort(_units[unit].items, std::less(), &Item::key);
    }
    for (const Item& item : _units[unit].items) item.unit == kNone ? _steps.push_back(item.step) : Flatten(item.unit);
}

bool DrawOrder::Admits(int clip, Vec2 worldPoint) const {
    return clip == kNone || (_clips[clip].clipper->Admits(worldPoint) && Admits(_clips[clip].outer, worldPoint));
}

// Closes and opens only what differs between two steps. Going from clip 2 to clip 3, both inside
// 1, ends 2, leaves 1 open and begins 3; an outer clip is begun before the inner one.
void DrawOrder::SwitchClip(Painter& painter, int from, int to) const {
    // An outer clip always has the lower index, so the higher of the two is not around the other.
    if (from > to) {
        _clips[from].clipper->EndClip(painter);
        SwitchClip(painter, _clips[from].outer, to);
    } else if (to > from) {
        SwitchClip(painter, from, _clips[to].outer);
        _clips[to].clipper->BeginClip(painter);
    }
}

}  // namespace nuvora
