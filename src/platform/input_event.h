/// What the host reports about the player and the window, as plain values.
#pragma once

#include <string>
#include <variant>

namespace nuvora {

/// The keys that the game and its tools react to.
enum class Key {
    Other,
    Escape,
    Enter,
    Tab,
    Space,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    Shift,
    Control,
    Alt,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
};

/// The mouse or a finger. Positions are screen pixels from the bottom left corner.
struct PointerInput {
    enum class Phase { Down, Move, Up };
    enum class Button { Primary, Secondary, Middle };

    Phase phase = Phase::Move;
    float x = 0;
    float y = 0;
    Button button = Button::Primary;
};

/// Wheel notches turned (positive is away from the player, or to the right) with the pointer at (x, y).
struct WheelInput {
    float x = 0;
    float y = 0;
    float deltaX = 0;
    float deltaY = 0;
};

struct KeyInput {
    Key key = Key::Other;
    bool down = true;
    bool repeat = false;
    bool shift = false;
    bool control = false;
};

/// Typed characters, in UTF-8. Only sent while text input is switched on.
struct TextTyped {
    std::string text;
};

struct FocusChanged {
    bool focused = true;
};

/// The window was minimised or brought back.
struct PauseChanged {
    bool paused = false;
};

struct QuitRequested {};

using InputEvent =
    std::variant<PointerInput, WheelInput, KeyInput, TextTyped, FocusChanged, PauseChanged, QuitRequested>;

}  // namespace nuvora
