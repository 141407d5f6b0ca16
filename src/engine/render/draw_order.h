/// The scene's drawables from back to front, as of now. Drawing and hit testing both go by it, so they always agree.
/// It holds plain pointers: use it on the spot, before any game code runs.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/render/sorting.h"

namespace nuvora {

class Clipper;
class Drawable;
class Graphic;
class Node;
class Painter;
struct DrawScope;

class DrawOrder final {
public:
    static constexpr int kNone = -1;

    struct Step {
        const Drawable* drawable = nullptr;
        float alpha = 1;
        /// It is in a canvas, and no group lets taps through.
        bool takesTaps = false;
        /// The innermost clip around it.
        int clip = kNone;
    };

    DrawOrder();

    /// Works the order out again, as of now, in the memory of the last one.
    void Rebuild();

    const std::vector<Step>& Steps() const { return _steps; }
    /// The graphics in canvases that a tap at this point of the world hits, the topmost first.
    std::vector<Ref<Graphic>> GraphicsAt(Vec2 worldPoint) const;
    void Paint(Painter& painter) const;

private:
    struct Clip {
        const Clipper* clipper;
        int outer;
    };
    /// A drawable, or else a whole unit.
    struct Item {
        SortKey key;
        Step step;
        int unit = kNone;
    };
    /// A canvas keeps its items in the order of the tree; a group sorts them.
    struct Unit {
        bool sorts = true;
        std::vector<Item> items;
    };
    /// What a node inherits.
    struct Context {
        float alpha = 1;
        bool takesTaps = true;
        bool underCanvas = false;
        int group = 0;
        int canvas = kNone;
        int clip = kNone;
    };

    void Visit(const Node& node, Context context);
    void OpenUnit(const DrawScope& scope, Context& context);
    void Add(const Drawable& drawable, const Context& context, bool shown);
    void Flatten(int unit);
    bool Admits(int clip, Vec2 worldPoint) const;
    void SwitchClip(Painter& painter, int from, int to) const;

    /// Those past `_unitCount` are left over from an earlier order, kept for their memory.
    std::vector<Unit> _units;
    int _unitCount = 0;
    std::vector<Clip> _clips;
    std::vector<Step> _steps;
    /// Those of the node being visited.
    std::vector<const Drawable*> _drawables;
};

}  // namespace nuvora
