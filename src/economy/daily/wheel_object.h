/// Turns a wheel at an even pace until it is given a result, then eases it out onto that.
#pragma once

#include <optional>

#include "base/ref.h"
#include "engine/tween/tween.h"

namespace nuvora {

class Node;

/// Where the wheel may come to rest: from `min` up to, but not including, `max` degrees.
struct WheelResult {
    float min = 0;
    float max = 0;
    /// Extra whole turns while it slows down; at least one is made.
    int overLoop = 0;
};

class WheelObject final : public Object {
public:
    /// -1 is clockwise.
    int Dir = -1;

    explicit WheelObject(Ref<Node> wheelTrans) : _wheelTrans(std::move(wheelTrans)) {}

    /// In degrees a second. With `update` it ignores the game's time scale.
    void StartWheel(float speed, bool update = true);
    /// Takes effect at the end of the present run of three turns.
    void StopWheel(const WheelResult& result, Action callback = {});
    void QuickStopWheel() { _tweener.Kill(); }

private:
    void EaseOut(float speed, bool update);
    void OnStopped();

    Ref<Node> _wheelTrans;
    Tween _tweener;
    Action _callback;
    /// The wheel can stop once it has one.
    std::optional<WheelResult> _result;
};

}  // namespace nuvora
