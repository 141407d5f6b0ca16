/// The first component to wake: applies the settings of the whole process and starts the outside services.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class LaunchComponentBase : public Component {
    NV_COMPONENT(LaunchComponentBase, Component)
};

class ScrewGameLaunch final : public LaunchComponentBase {
public:
    static inline Ref<ScrewGameLaunch> Instance;

    /// Nothing is due at launch: the reminders are scheduled when the game is paused.
    void NotificationPush() {}

private:
    void OnWake() override;
    void Init();

    NV_COMPONENT(ScrewGameLaunch, LaunchComponentBase)
};

}  // namespace nuvora
