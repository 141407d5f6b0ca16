/// The ids of the selected screw and plank, which rope and chain parameters need, and the screws that pin that plank.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {
class Text;
}  // namespace nuvora

namespace nuvora::NuvoraEditor {

class SelectionInfoArea final : public Component {
private:
    void OnFirstFrame() override;
    void Refresh();

    Ref<Text> _txtScrewId;
    Ref<Text> _txtJamId;
    Ref<Text> _txtJamConnectedScrewId;

    NV_COMPONENT(SelectionInfoArea, Component, _txtScrewId, _txtJamId, _txtJamConnectedScrewId)
};

}  // namespace nuvora::NuvoraEditor
