#include "engine/scene/scene.h"

#include <algorithm>
#include <optional>

#include "engine/guarded.h"
#include "engine/scene/template.h"

namespace nuvora {
namespace {

struct State {
    /// In the order of their waking, which is the order of their updates.
    std::vector<Component*> awake;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> condemned;
    /// Destroyed, but kept in memory until no callback can be running.
    std::vector<std::unique_ptr<Object>> buried;
    std::string name;
    std::optional<std::string> next;
};

State& state = *new State;

}  // namespace

Node& Scene::Root() {
    static Node& root = *new Node("");
    root._isSceneRoot = root._activeInTree = true;
    return root;
}

void Scene::Load(std::string name) { state.next = std::move(name); }

const std::string& Scene::Name() { return state.name; }

void Scene::Persist(Node& node) {
    if (node.RawParent()) node.SetParent(nullptr);
    node._persistent = true;
}

void Scene::Enlist(Component& component) { state.awake.push_back(&component); }

void Scene::AwaitFirstFrame(Component& component) { state.unstarted.emplace_back(&component); }

void Scene::FirstFrameCalls() {
    for (size_t i = 0; i < state.unstarted.size(); ++i) {
        Component* component = state.unstarted[i].Get();
        if (!component || !component->_running || component->_started) continue;
        component->_started = true;
        Guarded([&] { component->OnFirstFrame(); });
    }
    state.unstarted.clear();
}

void Scene::CallRunning(void (Component::*hook)()) {
    for (size_t i = 0, count = state.awake.size(); i < count; ++i) {
        Component* component = state.awake[i];
        if (component->_running && component->_started) Guarded([&] { (component->*hook)(); });
    }
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
    for (size_t i = 0, count = state.awake.size(); i < count; ++i) {
        if (state.awake[i]->_running) Guarded([&] { call(*state.awake[i]); });
    }
}

void Scene::NotifyFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnFocusChanged(focused); });
}

void Scene::NotifyPause(bool paused) {
    Broadcast([=](Component& component) { component.OnPauseChanged(paused); });
}

void Scene::NotifyQuit() { Broadcast(&Component::OnQuit); }

void Scene::Condemn(Ref<Object> object) { state.condemned.push_back(std::move(object)); }

void Scene::Bury(Node& node) {
    if (node._dying || !node._parent) return;
    const auto any = [](Component* component) -> void* { return component; };
    node._dying = true;
    for (Component* component : node.AllBelow(any, true)) component->TearDown();
    // A hook may have destroyed an ancestor, and this node with it, or may have added something below it.
    if (!node.Alive()) return;
    node._active = false;
    node.RefreshActivity();
    for (Component* component : node.AllBelow(any, true)) component->TearDown();
    for (Component* component : node.AllBelow(any, true)) component->Expire();
    for (const Ref<Node>& member : node.Subtree()) {
        member->_dying = true;
        member->Expire();
    }
    Node& parent = *node._parent;
    state.buried.push_back(node.Detach());
    parent.NotifyChildrenChanged();
}

void Scene::Bury(Component& component) {
    if (component._dying) return;
    component.TearDown();
    component.Expire();
    auto& components = component._node->_components;
    const auto place = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    state.buried.push_back(std::move(*place));
    components.erase(place);
}

void Scene::BuryCondemned() {
    for (size_t i = 0; i < state.condemned.size(); ++i) {
        DestroyNow(state.condemned[i].As<Node>());
        DestroyComponentNow(state.condemned[i].As<Component>());
    }
    state.condemned.clear();
    if (state.buried.empty()) return;
    std::erase_if(state.awake, [](const Component* component) { return !component->Alive(); });
    std::exchange(state.buried, {}).clear();
}

void Scene::SwitchScene() {
    state.name = *std::exchange(state.next, std::nullopt);
    for (const Ref<Node>& node : Root().Children()) {
        if (node && !node->_persistent) Bury(*node);
    }
    Instantiate("Scenes/" + state.name);
}

void Scene::EndFrame() {
    if (state.next) SwitchScene();
    BuryCondemned();
}

void Scene::Clear() {
    // Tear-down hooks may reach for a singleton and so create it again; a few rounds settle that.
    constexpr int kMaxRounds = 8;
    for (int round = 0; round < kMaxRounds && Root().ChildCount() > 0; ++round) {
        std::vector<Ref<Node>> nodes = Root().Children();
        std::ranges::stable_partition(nodes, [](const Ref<Node>& node) { return !node->_persistent; });
        for (const Ref<Node>& node : nodes) DestroyNow(node);
    }
    state.next.reset();
    BuryCondemned();
}

}  // namespace nuvora
