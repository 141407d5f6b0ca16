/*
 * Queues input events and hands them on in order when the frame calls `Process`. That call clears
 * the frame's edges, then gives each event to the `Take` for its type: pointer input goes to the
 * router, keys and text to the selected node. What this leaves behind, the held keys, the pointer
 * position and the edges, answers the getters until the next `Process`.
 */
#include "engine/input/input.h"

#include <deque>
#include <set>

#include "engine/engine.h"
#include "engine/input/delivery.h"
#include "engine/input/handlers.h"
#include "engine/input/pointer_router.h"
#include "engine/input/selection.h"
#include "engine/render/camera.h"

namespace nuvora {
namespace {

/// What happened in this frame.
struct Edges {
    bool pressed = false;
    bool released = false;
    std::set<Key> keysPressed;
    std::set<Key> keysReleased;
};

std::deque<InputEvent> queue;
PointerRouter router;
Vec2 pointer{0};
std::set<Key> keysHeld;
Edges edges;

void Take(const PointerInput& input) {
    if (input.button != PointerInput::Button::Primary) return;
    pointer = {input.x, input.y};
    switch (input.phase) {
        case PointerInput::Phase::Down:
            edges.pressed = true;
            return router.Press(pointer);
        case PointerInput::Phase::Move:
            return router.Move(pointer);
        case PointerInput::Phase::Up:
            // Asked before `Release`, which ends the press. An up whose press was cancelled, as by
            // a loss of focus, is no release and does not stop `Process`.
            edges.released = router.Held();
            return router.Release(pointer);
    }
}

void Take(const WheelInput& input) { router.Wheel({input.x, input.y}, {input.deltaX, input.deltaY}); }

void Take(const KeyInput& input) {
    if (input.down) {
        // `insert` fails for a key that is already held, so a repeated down is not a new press,
        // yet the handler still hears it.
        if (keysHeld.insert(input.key).second) edges.keysPressed.insert(input.key);
        Deliver(Selection::Current(), &KeyHandler::OnKeyDown, input);
    } else if (keysHeld.erase(input.key) > 0) {
        edges.keysReleased.insert(input.key);
    }
}

void Take(const TextTyped& input) { Deliver(Selection::Current(), &KeyHandler::OnTextTyped, input.text); }

void Take(const FocusChanged& change) {
    // The releases will go to another window.
    if (!change.focused) {
        // Neither line records an edge: keys dropped here never show up in `keysReleased`, and an
        // up that still arrives finds nothing to erase.
        router.Cancel();
        keysHeld.clear();
    }
    Engine::SetFocused(change.focused);
}

void Take(const PauseChanged& change) { Engine::SetPaused(change.paused); }

void Take(const QuitRequested&) { Engine::RequestQuit(); }

bool IsMove(const InputEvent& event) {
    const auto* input = std::get_if<PointerInput>(&event);
    return input && input->phase == PointerInput::Phase::Move;
}

}  // namespace

void Input::Push(InputEvent event) {
    // A fast mouse reports many times a frame, and each move costs a hit test.
    if (IsMove(event) && !queue.empty() && IsMove(queue.back())) queue.pop_back();
    queue.push_back(std::move(event));
}

bool Input::Idle() { return queue.empty(); }

void Input::Process() {
    edges = {};
    while (!queue.empty() && !edges.released) {
        // Taken off the queue before it is handled, so that a handler may push further events.
        // They are handled in this same loop unless a release ends it.
        const InputEvent event = std::move(queue.front());
        queue.pop_front();
        std::visit([](const auto& input) { Take(input); }, event);
    }
}

Vec2 Input::PointerPosition() { return pointer; }
Vec2 Input::PointerWorld() { return Camera::ScreenToWorld(pointer); }
bool Input::PointerHeld() { return router.Held(); }
bool Input::PointerPressed() { return edges.pressed; }
bool Input::PointerReleased() { return edges.released; }

bool Input::KeyHeld(Key key) { return keysHeld.contains(key); }
bool Input::KeyPressed(Key key) { return edges.keysPressed.contains(key); }
bool Input::KeyReleased(Key key) { return edges.keysReleased.contains(key); }

}  // namespace nuvora
