/// The loading screen. It starts the game's data and services, holds its bar until they have settled or have had their
/// time, and then loads the main scene.
#pragma once

#include "engine/scene/component.h"

namespace nuvora {

class Text;

class ScrewLaunchView final : public Component {
public:
    static constexpr float LoginTimeoutSeconds = 10;
    static constexpr float MaxInitTimeoutSeconds = 5;

private:
    void OnWake() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    /// Reads the game's data and starts its services.
    void StartGame();
    bool MustHold() const;
    void UpdateProgress();
    void EnterHomeView();

    Ref<Node> _progressBar;
    Ref<Node> _cur;
    Ref<Text> _tmpProgressValue;
    float _progressNormalSpeed = 0.75f;

    /// Real seconds since the first frame; both time limits count from there.
    float _loginWaitTimer = 0;
    float _progressValue = 0;
    int _firstFrame = 0;
    bool _started = false;
    bool _isReadyHome = false;
    bool _forceLogin = false;
    bool _hasShowIdfa = false;
    bool _levelScreenAhead = false;

    NV_COMPONENT(ScrewLaunchView, Component, _progressBar, _cur, _tmpProgressValue, _progressNormalSpeed)
};

}  // namespace nuvora
