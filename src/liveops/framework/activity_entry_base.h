/// The home button of a live activity. It shows the time left, plays the fly-in of goals, and asks the activity to
/// close at every notification of its state, which is how finished activities leave.
#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "foundation/ui/entry_base.h"
#include "liveops/framework/activity_types.h"

namespace nuvora {

class ActivityBase;
class Template;
class Text;

class ActivityEntryBase : public EntryBase {
public:
    bool Check() override;
    void Init() override;
    void OnDestroyed() override;
    /// Its activity is closing.
    virtual void Close();

protected:
    /// `_activity` has just been bound.
    virtual void OnInit() = 0;
    virtual void OnClose() {}
    /// A kind that animates this ends with `OnFlyItemFinished`.
    virtual void DoFlyItemAni(int /*addCount*/, float /*delay*/, Action /*onFinished*/) {}
    virtual void SetTime(int remainTime);
    virtual void OnStatesChanged(bool isFirst);

    void OnFlyItemFinished();

    TypeOfActivity _type = TypeOfActivity::None;
    OptionalRef<Text> _tmpTime;
    /// Has an `ActivityGetGoalAnimation`.
    Asset<Template> _goIconFly;
    /// Stays readable after it has closed.
    std::shared_ptr<ActivityBase> _activity;

private:
    void SetActivityStates(TypeOfActivityStates state) { ShowState(state, true); }
    void OnActivityStatesChanged(TypeOfActivityStates state) { ShowState(state, false); }
    void ShowState(TypeOfActivityStates state, bool isFirst);
    void ShowTime(int seconds);
    void Unbind();

    NV_COMPONENT(ActivityEntryBase, EntryBase, _type, _tmpTime, _goIconFly)
};

}  // namespace nuvora
