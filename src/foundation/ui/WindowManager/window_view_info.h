/// The record of one view on a window's stack.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"

namespace nuvora {

class Canvas;
class Node;
class ParticleEmitter;

struct WindowViewInfo {
    std::string Name;
    Ref<Node> View;
    /// It hid the view below it when it was shown.
    bool HidePreviousView = false;
    /// It pauses the level while it is shown. This is only a mark: the time scale is never touched.
    bool PauseInGame = false;
    /// What hiding and restoring leave alone; fixed when the view is first hidden.
    std::optional<std::vector<Ref<Canvas>>> IgnoredCanvases = {};
    std::optional<std::vector<Ref<ParticleEmitter>>> IgnoredParticleSystems = {};

    bool operator==(const WindowViewInfo& other) const {
        return Name == other.Name && View.Target() == other.View.Target();
    }
};

using WindowViewPtr = std::shared_ptr<WindowViewInfo>;

}  // namespace nuvora
