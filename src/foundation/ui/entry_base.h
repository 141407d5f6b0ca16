/// The base of the home screen's small buttons that lead to features. An `EntryHandler` makes them and shows each
/// while its `Check` holds.
#pragma once

#include "engine/scene/node.h"
#include "shell/guides/guide_id.h"

namespace nuvora {

class Button;

/// What the host tells and asks its entries.
class IEntry {
public:
    virtual bool IsOn() const = 0;
    /// Right after it is made.
    virtual void OnAwake() = 0;
    /// When the host is enabled, if the entry is on.
    virtual void OnEnabled() = 0;
    /// On the host's first frame, on or off.
    virtual void OnStart() = 0;
    /// When the host goes, if the entry is on.
    virtual void OnDestroyed() = 0;
    /// Whether to show it now. Asked every frame, so keep it cheap.
    virtual bool Check() = 0;
    /// Each time it is switched on.
    virtual void Init() = 0;
    virtual bool IsUnlocked() const = 0;

protected:
    ~IEntry() = default;
};

/// Its node is active exactly while it is on, so the usual `OnUpdate` runs in those frames, after the host's check.
class EntryBase : public Component, public IEntry {
public:
    bool IsOn() const final { return _isOn; }
    void SetIsOn(bool on) { _isOn = on; }
    /// Whether its badge is showing.
    bool CanGetReward() const { return _redTip && _redTip->Active(); }

    /// Binds the button to `OnButtonClicked`.
    void OnAwake() override;
    void OnEnabled() override {}
    void OnStart() override {}
    void OnDestroyed() override {}
    void Init() override {}
    bool IsUnlocked() const override;

protected:
    virtual void OnButtonClicked() {}

    OptionalRef<Node> _redTip;
    /// Left out, it is the first button on or below the entry's node.
    OptionalRef<Button> _clickBtn;
    GuideId activityId{};

private:
    bool _isOn = false;

    NV_COMPONENT(EntryBase, Component, _redTip, _clickBtn, activityId)
};

}  // namespace nuvora
