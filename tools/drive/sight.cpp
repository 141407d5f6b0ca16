/*
 * Works out from the draw order which nodes show on the screen, which of them a word names and
 * where a tap would reach them. ShownNodes supplies the candidates for Find, Controls and
 * Describe, and TapPointIn tries spots on a node through Reaches, which asks the hit test. Nothing
 * is kept between calls, so an answer holds only until the scene changes.
 */
#include "drive/sight.h"

#include <fmt/core.h>
#include <fnmatch.h>
#include <algorithm>
#include <ranges>
#include <set>

#include "base/strings.h"
#include "engine/input/delivery.h"
#include "engine/input/handlers.h"
#include "engine/input/hit_test.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/sprite.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/selectable.h"
#include "foundation/localisation/localization_controller.h"

namespace nuvora {
namespace {

constexpr float kFaintestAlpha = 0.05f;

/// The nodes that draw something on the screen, and their ancestors; the topmost first.
std::vector<Node*> ShownNodes(const DrawOrder& order = {}) {
    std::vector<Node*> nodes;
    std::set<const Node*> seen;
    const Rect view = Camera::View();
    for (const DrawOrder::Step& step : order.Steps() | std::views::reverse) {
        Node* node = &step.drawable->GetNode();
        const bool flat = node->WorldTransform().Determinant() == 0;
        if (step.alpha < kFaintestAlpha || flat || !node->WorldRect().Overlaps(view)) continue;
        // Stops at the first node already listed, since its ancestors were listed with it. If A
        // and B are both children of P, and A is on top, the order is A, P, P's ancestors, then B.
        for (; node && seen.insert(node).second; node = node->RawParent()) nodes.push_back(node);
    }
    return nodes;
}

const Text* ShownText(const Node& node) {
    const Text* text = node.FindRaw<Text>();
    // Alpha is tested again because ShownNodes lists ancestors without looking at their own.
    return text && text->Running() && text->Alpha() >= kFaintestAlpha && !text->GetText().empty() ? text : nullptr;
}

bool HasText(const Node& node, std::string_view word) {
    const Text* text = ShownText(node);
    if (!text) return false;
    const std::string plain(Trim(ReplaceAll(text->PlainText(), "\n", " ")));
    // The word may be the text with its markup, the plain text on one line, or a key whose
    // translation is shown.
    if (text->GetText() == word || plain == word || text->GetText() == Localize(word)) return true;
    // The pattern must cover the whole text: "Level *" fits "Level 12" but not "Next Level 12".
    // Once a word has a *, fnmatch also treats ? and [ ] as special; without one they are plain
    // characters.
    return Contains(word, "*") && fnmatch(std::string(word).c_str(), plain.c_str(), 0) == 0;
}

bool HasPath(const Node& node, std::string_view path) {
    const size_t slash = path.rfind('/');
    // Without a slash, npos + 1 wraps round to 0, so the whole path is taken as the name.
    if (node.Name() != path.substr(slash + 1)) return false;
    if (slash == path.npos) return true;
    // Any ancestor may match the rest, so names in between can be left out: "Shop/Buy" finds
    // Shop/Panel/Buy.
    for (const Node* above = node.RawParent(); above; above = above->RawParent()) {
        if (HasPath(*above, path.substr(0, slash))) return true;
    }
    return false;
}

bool HasClass(const Node& node, std::string_view name) {
    const ComponentType* type = ComponentType::Named(name);
    return type && std::ranges::any_of(node.RawComponents(), [&](const auto& part) { return part->Type().Is(*type); });
}

bool Reaches(const DrawOrder& order, Vec2 point, const Node& node) {
    if (!Camera::View().Contains(point)) return false;
    const Hit hit = HitTest(order, point);
    // A collider that is hit decides alone; the graphic is then not considered.
    if (hit.collider) return node.IsInside(*hit.collider);
    const Ref<Node> control = NearestWith<ClickHandler>(hit.graphic);
    const Selectable* selectable = control ? control->FindRaw<Selectable>() : nullptr;
    if (selectable && !selectable->AcceptsInput()) return false;
    // Either the graphic that was hit lies in the node, or the node is part of the control that
    // takes the click, as a label is on its button.
    return hit.graphic && (hit.graphic->IsInside(node) || (control && node.IsInside(*control)));
}

std::optional<Vec2> TapPointIn(const DrawOrder& order, const Node& node) {
    // The middle first; a control that is partly covered or scrolled away may still offer another spot.
    constexpr Vec2 kSpots[] = {{.5, .5}, {.5, .8}, {.5, .2}, {.2, .5}, {.8, .5}, {.5, .05}, {.03, .5}};
    for (const Vec2 spot : kSpots) {
        // Spots are shares of the node's own rectangle, turned into world points afterwards, so
        // they stay on a node that is rotated.
        const Vec2 point = node.ToWorld(node.LocalRect().At(spot));
        if (Reaches(order, point, node)) return point;
    }
    return std::nullopt;
}

std::string Row(std::string_view kind, const Node& node, std::string_view label) {
    const Rect rect = node.WorldRect();
    const Vec2 centre = rect.Center() * kPixelsPerUnit, size = rect.Size() * kPixelsPerUnit;
    const std::string view = Sight::ViewOf(node) + "/";
    return fmt::format("  {} {}{}{} at={:.0f},{:.0f} size={:.0f},{:.0f}\n", kind, view, node.Name(), label, centre.x,
                       centre.y, size.x, size.y);
}

}  // namespace

std::vector<Ref<Node>> Sight::Find(std::string_view word) {
    const std::vector<Node*> shown = ShownNodes();
    std::vector<Ref<Node>> found;
    // All three kinds of match are gathered, texts first, so a text lower down comes before a name
    // on top. A node that matches in two ways is listed twice.
    for (const auto matches : {HasText, HasPath, HasClass}) {
        for (Node* node : shown) {
            if (matches(*node, word)) found.emplace_back(node);
        }
    }
    return found;
}

std::optional<Vec2> Sight::TapPoint(const Node& node) { return TapPointIn(DrawOrder(), node); }

std::optional<Vec2> Sight::TapPoint(std::string_view word) {
    for (const Ref<Node>& node : Find(word)) {
        if (const auto point = TapPoint(*node)) return point;
    }
    return std::nullopt;
}

std::vector<Ref<Node>> Sight::Controls() {
    std::vector<Ref<Node>> controls;
    // One draw order serves both the listing and the tap tests.
    const DrawOrder order;
    for (Node* node : ShownNodes(order)) {
        if (HandlerOn<ClickHandler>(*node) && TapPointIn(order, *node)) controls.emplace_back(node);
    }
    return controls;
}

std::string Sight::ViewOf(const Node& node) {
    const std::vector<std::string> path = Split(node.Path(), '/');
    const auto window = std::ranges::find_if(path, [](const std::string& name) { return name.starts_with("Window("); });
    // Takes the name after the window's: "Root/Window(1)/Shop/Buy" gives "Shop". If there is no
    // window, or nothing follows it, the first name is used.
    return path.end() - window > 1 ? window[1] : path[0];
}

std::string Sight::Describe() {
    std::string rows;
    for (const Ref<Node>& control : Controls()) rows += Row("control", *control, "");
    // Texts are not tested for taps, so one that is covered by something else still gets a row.
    for (const Node* node : ShownNodes()) {
        if (const Text* text = ShownText(*node)) rows += Row("text", *node, fmt::format(" \"{}\"", text->GetText()));
    }
    return rows;
}

}  // namespace nuvora
