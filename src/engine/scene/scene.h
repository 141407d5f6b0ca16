/// Owner of every node. Loading a scene replaces all top-level nodes but the persistent ones.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"

namespace nuvora {

class Scene final {
public:
    /// The parent of the top-level nodes, which `Node::Parent` never returns.
    static Node& Root();

    /// At the end of the frame, replaces the scene by the template "Scenes/<name>".
    static void Load(std::string name);
    /// The name of the scene loaded last.
    static const std::string& Name();
    /// Makes it a top-level node that outlives scene loads.
    static void Persist(Node& node);
    /// The first on an active node.
    template <class T>
    static Ref<T> Find() {
        return Root().GetInChildren<T>(false);
    }

    // The steps of the frame.
    static void FirstFrameCalls();
    static void FixedStep() { CallRunning(Component::kFixedStep, &Component::OnFixedStep); }
    static void Update() { CallRunning(Component::kUpdate, &Component::OnUpdate); }
    static void Animate() { CallRunning(Component::kAnimate, &Component::OnAnimate); }
    static void LateUpdate() { CallRunning(Component::kLateUpdate, &Component::OnLateUpdate); }
    static void EndFrame();

    static void NotifyFocus(bool focused);
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    /// Destroys everything, persistent nodes too.
    static void Clear();

private:
    friend class Component;
    friend void Destroy(const Ref<Node>&);
    friend void DestroyNow(const Ref<Node>&);
    friend void DestroyComponent(const Ref<Component>&);
    friend void DestroyComponentNow(const Ref<Component>&);

    static void Enlist(Component& component);
    static void AwaitFirstFrame(Component& component);
    static void CallRunning(Component::FrameHook which, void (Component::*hook)());
    /// For a component that runs again after a frame hook found it stopped.
    static void Resume(Component& component);
    static void ReturnResumed();
    static void Broadcast(const std::function<void(Component&)>& call);
    static void Condemn(Ref<Object> object);
    static void Bury(Node& node);
    static void Bury(Component& component);
    static void BuryCondemned();
    static void SwitchScene();
};

}  // namespace nuvora
