/// Behaviour on a node. A class that templates use ends with the list of what they may set or call,
///
///     NV_COMPONENT(TipView, PopUpBaseView, _title, _btnClose, _riseTime, OnRiseFinished)
///
/// and its .cpp file includes "engine/scene/register.h" and says `NV_REGISTER(TipView)`.
/// Constructors and destructors leave the rest of the game alone: the content check builds components without waking
/// them.
#pragma once

#include <cstdint>

#include "base/ref.h"
#include "base/reflect.h"

/// Last in the class. Lists fields, and methods of at most one argument for animation events; up to 52 in all. A class
/// whose .cpp file lacks `NV_REGISTER` fails to link, on the undefined
/// `Name::NV_REGISTER_in_its_cpp_file_defines_this`.
#define NV_COMPONENT(Name, Base, ...)                                                                         \
public:                                                                                                       \
    using BaseComponent = Base;                                                                               \
    static const ::nuvora::ComponentType& NV_REGISTER_in_its_cpp_file_defines_this();                         \
    static const ::nuvora::ComponentType& StaticType() { return NV_REGISTER_in_its_cpp_file_defines_this(); } \
    const ::nuvora::ComponentType& Type() const override { return StaticType(); }                             \
    BOOST_DESCRIBE_CLASS(Name, (), (__VA_ARGS__), (), ())

namespace nuvora {

class ComponentType;
class Node;

class Component : public Object {
public:
    /// The hooks that run every frame. Most classes leave most of them empty, and the scene stops calling a component
    /// once it has run an empty one; an override need not call the base. Nor does the scene look at components that
    /// don't run, a good part of a busy scene.
    enum FrameHook : std::uint8_t { kFixedStep, kUpdate, kAnimate, kLateUpdate, kFrameHooks };

    Node& GetNode() const { return *_node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active along with all its ancestors.
    bool Running() const { return _running; }

    static const ComponentType& StaticType();
    virtual const ComponentType& Type() const;
    /// The same, kept from when it was attached to its node: the engine asks it of every component on screen, every
    /// frame, where a virtual call for each would cost more than the question.
    const ComponentType& AttachedType() const { return *_type; }

    /// An animation has written listed fields directly.
    virtual void OnFieldsChanged() {}
    /// For the content check, on a bound but sleeping instance: throws when the set-up makes no sense.
    virtual void Validate() const {}

protected:
    /// Inside the call that creates it, or when its node first becomes active; fields are bound and children awake.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, later than the creating call and before it is first updated or drawn.
    virtual void OnFirstFrame() {}
    /// Before each physics step.
    virtual void OnFixedStep();
    virtual void OnUpdate();
    /// After routines; where animators and particles advance.
    virtual void OnAnimate();
    virtual void OnLateUpdate();
    virtual void OnDisable() {}
    /// Only for a component that has woken. Refs to it and to all that goes with it still hold.
    virtual void OnDestroy() {}

    /// Its node has a new parent, or new, fewer, reordered, shown or hidden children.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Scene;

    bool Implements(FrameHook hook) const { return (_emptyHooks & (1u << hook)) == 0; }

    void Wake();
    /// Starts or stops it to match its switch and its node.
    void Refresh();
    void TearDown();

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    bool _enabled = true;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
    /// Its place in the order of updates.
    std::uint64_t _wakeSerial = 0;
    std::uint8_t _emptyHooks = 0;
    /// The frame hooks that left it out for not running.
    std::uint8_t _parkedHooks = 0;
};

}  // namespace nuvora
