/// Stands in a booster's place in the bar until the level that it names.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class LocalizationCustomText;

class ToolLockButton final : public Component {
public:
    void Init(int unlockLevel);

private:
    Ref<LocalizationCustomText> _txtLevel;

    NV_COMPONENT(ToolLockButton, Component, _txtLevel)
};

}  // namespace nuvora
