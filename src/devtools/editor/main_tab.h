/// The three tabs of the left panel. It comes after their pages in the template, so that each page has had its first
/// frame, and listens to the hub, before it is hidden.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {
class Toggle;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class MainTab final : public Component {
private:
    void OnFirstFrame() override;

    Ref<Toggle> _tgLevel;
    Ref<Toggle> _tgScrew;
    Ref<Toggle> _tgJam;
    Ref<Node> _goLevel;
    Ref<Node> _goScrew;
    Ref<Node> _goJam;

    NV_COMPONENT(MainTab, Component, _tgLevel, _tgScrew, _tgJam, _goLevel, _goScrew, _goJam)
};

}  // namespace nuvora::NuvoraEditor
