/*
 * Finds controllers whose inputs have changed and rebuilds the trees they belong to. A tree starts
 * at the topmost node reached through parents that place their children, and runs down through
 * such groups. Its passes measure and place one axis, then the other, and end by storing the
 * inputs that `HasChanged` compares with later. Since one tree may alter the inputs of another,
 * `Update` repeats until a round finds no change or the rounds run out.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <climits>

#include "engine/guarded.h"
#include "engine/render/graphic.h"
#include "engine/scene/register.h"

namespace nuvora {
namespace {

/// One tree can resize another that hangs below a plain node; this many rounds settle any sensible nesting.
constexpr int kMaxRounds = 4;

// Filled by `OnEnable` and emptied by `OnDisable`. The vector is never destroyed, so components
// that go away while the program exits can still use it.
std::vector<Ref<LayoutController>>& running = *new std::vector<Ref<LayoutController>>;

std::vector<LayoutController*> ControllersOn(const Node& node) {
    std::vector<LayoutController*> controllers;
    for (const auto& component : node.RawComponents()) {
        auto* controller = dynamic_cast<LayoutController*>(component.get());
        if (controller && controller->Running()) controllers.push_back(controller);
    }
    return controllers;
}

/// The winning value among the sources of one node.
struct Vote {
    float value = 0;
    int priority = INT_MIN;

    // Offers of 50 and 80 at priority 0 leave 80; a later 30 at priority 1 replaces it. A negative
    // offer is dropped whatever its priority.
    void Offer(float offered, int offeredPriority) {
        if (offered < 0 || offeredPriority < priority) return;
        value = offeredPriority > priority ? offered : std::max(value, offered);
        priority = offeredPriority;
    }
};

}  // namespace

NV_REGISTER(LayoutController)

void LayoutController::OnEnable() {
    running.emplace_back(this);
    SetDirty();
}

void LayoutController::OnDisable() { std::erase(running, this); }

void Layout::Update() {
    bool settled = false;
    for (int round = 0; round < kMaxRounds && !settled; ++round) {
        settled = true;
        // Goes by index and reads the size anew, because a pass runs controllers, and enabling or
        // disabling one changes the vector.
        for (size_t i = 0; i < running.size(); ++i) {
            if (!HasChanged(*running[i])) continue;
            settled = false;
            RunPasses(RootOf(running[i]->GetNode()));
        }
    }
}

void Layout::Rebuild(const Node& node) {
    for (const Ref<Node>& member : node.Subtree(false)) {
        if (!member || ControllersOn(*member).empty()) continue;
        // A member whose parent is a group is already covered by the passes that started above it.
        // The node itself is tested first, so its own parent is not looked at.
        if (member == &node || !HasGroup(*member->Parent())) RunPasses(*member);
    }
}

LayoutSizes Layout::Measure(const Node& node, int axis) {
    // Below the default priority of a source, so that a source with an opinion outweighs the
    // graphic.
    constexpr int kGraphicPriority = -1;
    Vote min, preferred, flexible;
    for (const auto& component : node.RawComponents()) {
        if (!component->Running()) continue;
        if (const auto* source = dynamic_cast<const LayoutSource*>(component.get())) {
            const LayoutSizes sizes = source->Sizes(axis);
            min.Offer(sizes.min, source->LayoutPriority());
            preferred.Offer(sizes.preferred, source->LayoutPriority());
            flexible.Offer(sizes.flexible, source->LayoutPriority());
        } else if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            preferred.Offer(axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight(), kGraphicPriority);
        }
    }
    // What nobody has an opinion on comes out as 0. A minimum of 50 with a preference of 30 gives
    // 50 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

bool Layout::HasChanged(const LayoutController& controller) {
    // Dirty covers changes that the listed numbers cannot show, and saves listing them.
    if (controller._dirty) return true;
    std::vector<float> inputs;
    inputs.reserve(controller._inputs.size());
    controller.ListInputs(inputs);
    return inputs != controller._inputs;
}

void Layout::RunPasses(const Node& root) {
    for (const int axis : {0, 1}) {
        MeasureTree(root, axis);
        PlaceTree(root, axis);
    }
    // Has to come last: the passes change sizes that are inputs themselves, and older values would
    // make the tree look changed again.
    RememberInputs(root);
}

void Layout::MeasureTree(const Node& node, int axis) {
    // Children go first, because a group adds up its totals from what they report.
    if (HasGroup(node)) {
        for (const auto& child : node.RawChildren()) MeasureTree(*child, axis);
    }
    for (LayoutController* controller : ControllersOn(node)) Guarded([&] { controller->CalculateLayoutInput(axis); });
    // Fitters also act on the way up: a group that leaves its children's sizes alone has to measure the fitted ones.
    RunControllers(node, axis, false);
}

void Layout::PlaceTree(const Node& node, int axis) {
    // The node gets its own size before its groups divide that size among the children.
    RunControllers(node, axis, false);
    RunControllers(node, axis, true);
    if (!HasGroup(node)) return;
    for (const Ref<Node>& child : node.Children()) {
        if (child) PlaceTree(*child, axis);
    }
}

void Layout::RunControllers(const Node& node, int axis, bool groups) {
    for (LayoutController* controller : ControllersOn(node)) {
        if (controller->PlacesChildren() == groups) Guarded([&] { controller->SetLayout(axis); });
    }
}

void Layout::RememberInputs(const Node& node) {
    for (LayoutController* controller : ControllersOn(node)) {
        controller->_dirty = false;
        controller->_inputs.clear();
        controller->ListInputs(controller->_inputs);
    }
    if (!HasGroup(node)) return;
    for (const auto& child : node.RawChildren()) RememberInputs(*child);
}

// For a row inside a column inside a plain panel this is the column, as the row's size depends on
// it.
const Node& Layout::RootOf(const Node& node) {
    const Node* parent = node.RawParent();
    return parent && HasGroup(*parent) ? RootOf(*parent) : node;
}

bool Layout::HasGroup(const Node& node) {
    return std::ranges::any_of(ControllersOn(node), [](const LayoutController* c) { return c->PlacesChildren(); });
}

}  // namespace nuvora
