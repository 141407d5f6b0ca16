/// The root of the editor's scene. It starts as much of the game as a test play needs, and switches between the wide
/// workspace and the upright game. Whatever would lead home in the game leads back to the workspace here.
#pragma once

#include <optional>
#include <string>

#include "base/math.h"
#include "foundation/core/component_singleton.h"

namespace nuvora::NuvoraEditor {

class EditorHost final : public ComponentSingleton<EditorHost> {
public:
    /// Plays a copy of the edited level. Gives the reason instead when no board could be built from it.
    std::optional<std::string> StartTestPlay();

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    void StopTestPlay();
    void ShowWorkspace();

    Ref<Node> _workspace;
    Ref<Node> _playBar;
    Vec2 _workspaceSize{0};

    NV_COMPONENT(EditorHost, Component)
};

}  // namespace nuvora::NuvoraEditor
