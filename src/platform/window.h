/// The desktop window and its OpenGL ES 3 context. At most one exists, and the game also runs with none.
#pragma once

#include <chrono>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/math.h"
#include "platform/input_event.h"

struct SDL_Window;

namespace nuvora {

struct Bitmap;

struct WindowOptions {
    std::string title;
    /// Zero picks the largest window of `aspect` that fits the desktop.
    int width = 0;
    int height = 0;
    float aspect = 9.f / 16.f;
    /// A context for screenshots only: needs no display, reports no input and leaves `Screen` alone.
    bool offscreen = false;
};

/// Says, in one line for the player, why there can be no window.
class WindowError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window final {
public:
    /// Opens the window, makes its context current and gives `Screen` its size. Throws `WindowError`.
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The open window, or null.
    static Window* Current();

    /// Opening a window loads the graphics driver, which takes about as long as connecting to the display. Another
    /// thread can load it meanwhile: call `StartEvents` on this one first, then `LoadDriver` on the other while this
    /// one opens the window. Events started ahead end with the first window that closes.
    static void StartEvents();
    /// The libraries that the window brings in for its context, the driver last. Any thread may call it.
    static void LoadDriver();

    /// Everything that happened since the last call. Also keeps `Screen` at the window's size.
    std::vector<InputEvent> PollEvents();
    /// Shows what has been drawn: only inside these rectangles of whole pixels, counted from the bottom left, where the
    /// window `PresentsInPart`, and all of it otherwise or when there are none.
    void Present(std::span<const Rect> parts = {});
    /// Whether the window can show a part of what has been drawn and leave the rest as it was shown, with what was
    /// drawn into it kept for the next frame to draw over.
    bool PresentsInPart() const { return _presentPart != nullptr; }
    /// Whether, since the last call, the window has lost what was presented in it: it was uncovered, shown again or
    /// resized, and needs drawing even if nothing in the game has changed.
    bool TakeExposed() { return std::exchange(_exposed, false); }
    /// Sleeps until the next frame is due: at most `framesPerSecond`, and no faster than the display can show; while
    /// minimised, only often enough to notice being brought back.
    void WaitForNextFrame(int framesPerSecond);
    bool IsMinimised() const { return _minimised; }

    void SetTitle(const std::string& title);
    void SetIcon(const Bitmap& icon);
    /// The window manager may keep the window as it is.
    void Resize(int width, int height, bool centre = false);
    /// As large, at this shape, as a window opens by default on its display, and in the middle of it.
    void FitToDisplay(float aspect);
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;

    /// Switches `TextTyped` events on or off. Does nothing without a window.
    static void SetTextInput(bool enabled);
    /// Without a window the clipboard is private to the process.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

private:
    struct VideoSystem {
        explicit VideoSystem(bool offscreen);
        ~VideoSystem();
    };

    void PublishSize();
    int RefreshRate() const;

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// Copies a rectangle of what has been drawn into the window. Null where presenting means swapping.
    void (*_presentPart)(void* display, unsigned long drawable, int x, int y, int width, int height) = nullptr;
    void* _display = nullptr;
    unsigned long _drawable = 0;
    std::pair<int, int> _presentedSize;
    std::chrono::steady_clock::time_point _nextFrame;
    bool _offscreen;
    bool _minimised = false;
    bool _exposed = false;
};

}  // namespace nuvora
