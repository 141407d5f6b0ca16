/// The live end of an animation channel: reads and writes one property of a node or of one of its components.
#pragma once

#include <functional>

#include "engine/animation/animator_controller.h"
#include "engine/scene/node.h"

namespace nuvora {

class AnimatedProperty final {
public:
    /// Throws `ContentError` when there is no such node below `root`, or no such property on it.
    AnimatedProperty(Node& root, const AnimationChannel& channel);

    /// Once the target is gone, these read the resting value and write nothing.
    Vec4 Get() const { return _target ? _get() : _rest; }
    void Set(Vec4 value) const {
        if (_target) _set(value);
    }
    /// The value that it had when it was bound.
    Vec4 Rest() const { return _rest; }

private:
    bool BindNode(Node& node, std::string_view property);
    bool BindOffset(Node& node, std::string_view property);
    bool BindField(Node& node, std::string_view type, std::string_view field, bool lastNumberOnly = false);

    Ref<Object> _target;
    std::function<Vec4()> _get;
    std::function<void(Vec4)> _set;
    Vec4 _rest{0};
};

}  // namespace nuvora
