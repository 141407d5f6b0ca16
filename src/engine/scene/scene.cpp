#include "engine/scene/scene.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/guarded.h"
#include "engine/scene/template.h"

namespace nuvora {
namespace {

/// The pass of a frame hook under way: the hook, where it stands in its list, and the wake serial of the component that
/// it is calling.
struct Pass {
    int hook = Component::kFrameHooks;
    size_t next = 0;
    size_t end = 0;
    std::uint64_t serial = 0;
};

struct State {
    /// In the order of their waking, which is the order of their updates.
    std::vector<Component*> awake;
    /// For each frame hook, those of the awake that may implement it and ran when last looked at, in the same order.
    std::array<std::vector<Component*>, Component::kFrameHooks> hooked;
    /// Those that run again after they were taken off some of these lists, to be put back before the next pass.
    std::vector<Component*> resumed;
    std::uint64_t wakings = 0;
    Pass pass;
    std::vector<Ref<Component>> unstarted;
    std::vector<Ref<Object>> condemned;
    /// Destroyed, but kept in memory until no callback can be running.
    std::vector<std::unique_ptr<Object>> buried;
    /// The components among them that had woken, to be taken off the lists above before their memory goes.
    std::vector<const Component*> gone;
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

void Scene::Enlist(Component& component) {
    component._wakeSerial = ++state.wakings;
    state.awake.push_back(&component);
    for (std::vector<Component*>& components : state.hooked) components.push_back(&component);
}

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

void Scene::CallRunning(Component::FrameHook which, void (Component::*hook)()) {
    ReturnResumed();
    std::vector<Component*>& components = state.hooked[which];
    Pass& pass = state.pass = {.hook = which, .next = 0, .end = components.size()};
    // What stays is moved to the front as the pass goes on.
    size_t kept = 0;
    while (pass.next < pass.end) {
        Component* component = components[pass.next++];
        bool keep = true;
        if (!component->_running) {
            component->_parkedHooks |= 1u << which;
            keep = false;
        } else if (component->_started) {
            pass.serial = component->_wakeSerial;
            Guarded([&] { (component->*hook)(); });
            keep = component->Implements(which);
        }
        if (keep) components[kept++] = component;
    }
    // Those that woke during the pass stay at the end.
    components.erase(components.begin() + std::ptrdiff_t(kept), components.begin() + std::ptrdiff_t(pass.end));
    pass = {};
}

void Scene::Resume(Component& component) {
    Pass& pass = state.pass;
    const unsigned inPass = pass.hook < Component::kFrameHooks ? 1u << pass.hook : 0;
    // One that the running pass has yet to reach goes back into it at once, as though it had never left.
    if ((component._parkedHooks & inPass) != 0 && component._wakeSerial > pass.serial) {
        std::vector<Component*>& components = state.hooked[pass.hook];
        const auto end = components.begin() + std::ptrdiff_t(pass.end);
        components.insert(
            std::upper_bound(components.begin() + std::ptrdiff_t(pass.next), end, component._wakeSerial,
                             [](std::uint64_t serial, const Component* other) { return serial < other->_wakeSerial; }),
            &component);
        ++pass.end;
        component._parkedHooks &= ~inPass;
    }
    if (component._parkedHooks != 0) state.resumed.push_back(&component);
}

void Scene::ReturnResumed() {
    for (Component* component : state.resumed) {
        for (int which = 0; which < Component::kFrameHooks; ++which) {
            if ((component->_parkedHooks & (1u << which)) == 0) continue;
            std::vector<Component*>& components = state.hooked[which];
            components.insert(std::ranges::upper_bound(components, component->_wakeSerial, {}, &Component::_wakeSerial),
                              component);
        }
        component->_parkedHooks = 0;
    }
    state.resumed.clear();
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
    for (Component* component : node.AllBelow(any, true)) {
        if (component->_awake) state.gone.push_back(component);
        component->Expire();
    }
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
    if (component._awake) state.gone.push_back(&component);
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
    // The lists keep the order of waking, so each of these is found there by its serial: the thousands of others are
    // neither visited nor looked up, only moved up past the gaps.
    std::ranges::sort(state.gone, {}, &Component::_wakeSerial);
    state.gone.erase(std::ranges::unique(state.gone).begin(), state.gone.end());
    const auto takeOff = [](std::vector<Component*>& components) {
        // What stays so far ends at `kept`; from `next` on, nothing has been looked at.
        auto kept = components.begin();
        auto next = components.begin();
        for (const Component* component : state.gone) {
            const auto found =
                std::ranges::lower_bound(next, components.end(), component->_wakeSerial, {}, &Component::_wakeSerial);
            if (found == components.end() || *found != component) continue;
            kept = kept == next ? found : std::copy(next, found, kept);
            next = found + 1;
        }
        components.erase(kept == next ? components.end() : std::copy(next, components.end(), kept), components.end());
    };
    takeOff(state.awake);
    for (std::vector<Component*>& components : state.hooked) takeOff(components);
    std::erase_if(state.resumed, [](const Component* component) {
        const auto found = std::ranges::lower_bound(state.gone, component->_wakeSerial, {}, &Component::_wakeSerial);
        return found != state.gone.end() && *found == component;
    });
    state.gone.clear();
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
