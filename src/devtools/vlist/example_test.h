/// Shows how little a `UIList` needs: it fills the list on its node with empty rows.
#pragma once

#include "engine/scene/component.h"

namespace nuvora::VirtualList::Example {

class ExampleTest final : public Component {
public:
    int InitCount = 20;

private:
    void OnFirstFrame() override;

    NV_COMPONENT(ExampleTest, Component, InitCount)
};

}  // namespace nuvora::VirtualList::Example
