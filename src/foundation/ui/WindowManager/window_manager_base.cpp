/*
 * Builds window nodes and works out sorting orders for both window managers. SortedParts picks the
 * parts of a view that count; SortingOrders reads their range and Lift raises them, so the two
 * agree on the parts when given the same effect layer.
 */
#include "foundation/ui/WindowManager/window_manager_base.h"

#include <fmt/core.h>

#include "engine/assets/assets.h"
#include "engine/input/raycaster.h"
#include "engine/particles/particle_emitter.h"
#include "engine/render/canvas_group.h"
#include "engine/scene/template.h"
#include "foundation/ui/WindowManager/window_view_controller.h"

namespace nuvora {
namespace {

constexpr int kUiLayer = 5;

std::vector<Ref<SortedVisual>> SortedParts(const Canvas& view, SortingLayer effectLayer) {
    std::vector<Ref<SortedVisual>> parts = view.GetNode().GetAllInChildren<SortedVisual>();
    std::erase_if(parts, [&](const Ref<SortedVisual>& part) {
        const bool isEffect = part.As<ParticleEmitter>() && part->GetSortingLayer() == effectLayer;
        // Canvases stay whatever their layer, an emitter stays only on effectLayer, and other
        // sorted visuals are dropped.
        return !part.As<Canvas>() && !isEffect;
    });
    return parts;
}

}  // namespace

Asset<Template> WindowTools::GetTemplate(std::string_view name) {
    return Assets::Resource<Template>(fmt::format("{}/{}{}", Template::kFolder, name, Template::kExtension));
}

Ref<WindowViewController> WindowTools::GetWindowViewController(const Ref<Node>& view) {
    // Looks up without adding, unlike ViewStacks::ControllerOf, so a view without a controller
    // gives null.
    return view ? view->Get<WindowViewController>() : nullptr;
}

Ref<Node> WindowTools::CreateWindow(std::string name, CanvasMode mode, int sortingOrder, Vec2 designResolution) {
    const Ref<Node> window = Node::Create(std::move(name));
    window->SetLayer(kUiLayer);
    const Ref<Canvas> canvas = window->Add<Canvas>();
    canvas->SetMode(mode);
    canvas->SetSortingOrder(sortingOrder);
    window->Add<CanvasScaler>()->SetReferenceResolution(designResolution);
    window->Add<Raycaster>();
    window->Add<CanvasGroup>();
    return window;
}

WindowTools::OrderRange WindowTools::SortingOrders(const Canvas& view, SortingLayer effectLayer) {
    OrderRange range{.min = view.SortingOrder()};
    // A view at order 3 with parts at 5 and 9 gives min 3 and max 9.
    for (const Ref<SortedVisual>& part : SortedParts(view, effectLayer)) {
        range = {std::min(range.min, part->SortingOrder()), std::max(range.max, part->SortingOrder())};
    }
    return range;
}

void WindowTools::Lift(Canvas& view, SortingLayer effectLayer, int increase) {
    view.SetOverrideSorting(true);
    // The parts rise by the same amount, which keeps their order among themselves: 3 and 7 lifted
    // by 10 become 13 and 17.
    for (const Ref<SortedVisual>& part : SortedParts(view, effectLayer))
        part->SetSortingOrder(part->SortingOrder() + increase);
}

}  // namespace nuvora
