/// What a `Tween` handle refers to: a stretch of time that shows either one changing value or a list of steps.
#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace nuvora {

class TweenTimeline final {
public:
    struct Callback {
        Ref<Object> owner;
        Action action;

        void operator()() const;
    };

    Ref<Object> target;
    Ref<Object> id;
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    std::optional<Vec4> from;
    Vec4 to{0};
    bool relative = false;

    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Linear;
    std::optional<Curve> curve;

    TweenUpdate update = TweenUpdate::Normal;
    bool realTime = false;
    bool autoKill = true;
    bool paused = false;
    Callback onStart, onUpdate, onComplete, onKill;

    /// Makes `step` a part of this timeline, which from now on is the only one to advance it.
    void Insert(float time, std::shared_ptr<TweenTimeline> step);
    float LastInsertTime() const { return _lastInsertTime; }

    void Advance(double seconds);
    void Rewind();
    void Kill();

    bool Active() const { return !_killed && target; }
    bool Completed() const { return _completed; }
    bool Nested() const { return _nested; }
    /// With the delay and all loops; infinite for an endless tween.
    double Length() const;

private:
    struct Step {
        float time;
        std::shared_ptr<TweenTimeline> timeline;
    };

    /// `root` is the timeline that is being advanced; any callback may kill or restart it.
    void Seek(double time, const TweenTimeline& root);
    void Start();
    void SeekLoop(double time, const TweenTimeline& root);
    void Show(double timeInLoop, const TweenTimeline& root);
    void ShowSteps(double timeInLoop, const TweenTimeline& root);
    void RewindSteps();
    bool Backwards() const { return loopType == LoopType::Yoyo && _loop % 2 == 1; }
    bool Interrupted() const { return !Active() || _rewound; }

    std::vector<Step> _steps;
    float _lastInsertTime = 0;
    double _time = 0;
    int _loop = 0;
    bool _started = false;
    bool _completed = false;
    bool _killed = false;
    bool _nested = false;
    bool _rewound = false;
};

}  // namespace nuvora
