#include "platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "base/strings.h"
#include "platform/bitmap.h"
#include "platform/screen.h"

namespace nuvora {
namespace {

constexpr float kDesktopShare = 0.9f;
constexpr int kMinimumSide = 240;
/// Enough to notice being brought back.
constexpr int kMinimisedFramesPerSecond = 10;
constexpr int kUsualRefreshRate = 60;
constexpr int kOffscreenSide = 16;  // screenshots are drawn into a target of their own

Window* current = nullptr;
bool eventsStarted = false;
std::string privateClipboard;

bool HasDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

/// The largest window of that shape that leaves some of the display's usable part around it.
SDL_Point LargestOnDisplay(int display, float aspect) {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(display, &desktop);
    const float height = kDesktopShare * std::min(float(desktop.h), float(desktop.w) / aspect);
    return {int(height * aspect), int(height)};
}

SDL_Point InitialSize(const WindowOptions& options) {
    if (options.offscreen) return {kOffscreenSide, kOffscreenSide};
    if (options.width > 0 && options.height > 0) return {options.width, options.height};
    return LargestOnDisplay(0, options.aspect);
}

SDL_Window* OpenWindow(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // Without depth or stencil a software rasteriser does less for every pixel; the renderer draws masks aside.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const SDL_Point size = InitialSize(options);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

Key ToKey(SDL_Keycode code) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_TAB, Key::Tab},       {SDLK_SPACE, Key::Space},   {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_DELETE, Key::Delete}, {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},
        {SDLK_END, Key::End},       {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
        {SDLK_LSHIFT, Key::Shift},  {SDLK_RSHIFT, Key::Shift},  {SDLK_LCTRL, Key::Control},
        {SDLK_RCTRL, Key::Control}, {SDLK_LGUI, Key::Control},  {SDLK_RGUI, Key::Control},
        {SDLK_LALT, Key::Alt},      {SDLK_RALT, Key::Alt},
    };
    if (code >= SDLK_a && code <= SDLK_z) return Key(int(Key::A) + code - SDLK_a);
    if (code >= SDLK_F1 && code <= SDLK_F12) return Key(int(Key::F1) + code - SDLK_F1);
    const auto* found = std::ranges::find(kKeys, code, &std::pair<SDL_Keycode, Key>::first);
    return found == std::end(kKeys) ? Key::Other : found->second;
}

/// The host counts in points from the top; the game in pixels from the bottom.
SDL_FPoint ToScreen(SDL_Window* window, int x, int y) {
    SDL_Point points, pixels;
    SDL_GetWindowSize(window, &points.x, &points.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    const float density = float(pixels.y) / float(std::max(points.y, 1));
    return {(float(x) + 0.5f) * density, float(pixels.y) - (float(y) + 0.5f) * density};
}

std::optional<InputEvent> TranslateButton(SDL_Window* window, const SDL_MouseButtonEvent& event) {
    using Button = PointerInput::Button;
    static constexpr Button kButtons[] = {Button::Primary, Button::Middle, Button::Secondary};
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_RIGHT) return std::nullopt;
    const SDL_FPoint at = ToScreen(window, event.x, event.y);
    const auto phase = event.state == SDL_PRESSED ? PointerInput::Phase::Down : PointerInput::Phase::Up;
    return PointerInput{phase, at.x, at.y, kButtons[event.button - SDL_BUTTON_LEFT]};
}

std::optional<InputEvent> TranslateWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusChanged{true};
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusChanged{false};
    return std::nullopt;
}

/// A software rasteriser presents a frame by copying the whole of it into the window, which it does not time to the
/// display either. Where the host can copy only a part and leave the rest, and what was drawn, as it was, a frame that
/// changes in part costs only that part; on other devices a swap is cheap and keeps to the display.
bool CopiesInPart(SDL_Window* window, void*& display, unsigned long& drawable) {
    SDL_SysWMinfo host;
    SDL_VERSION(&host.version);
    if (!SDL_GetWindowWMInfo(window, &host) || host.subsystem != SDL_SYSWM_X11) return false;
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    if (!renderer.starts_with("llvmpipe") && !renderer.starts_with("softpipe")) return false;
    // Only a context of this kind draws for the copy; another may stand behind the same host.
    const auto currentContext = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto extensions =
        reinterpret_cast<const char* (*)(Display*, int)>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    if (!currentContext || !currentContext() || !extensions) return false;
    const char* names = extensions(host.info.x11.display, DefaultScreen(host.info.x11.display));
    if (!names || !Contains(names, "GLX_MESA_copy_sub_buffer")) return false;
    display = host.info.x11.display;
    drawable = host.info.x11.window;
    return true;
}

/// Whatever the window showed may be gone, or the wrong size.
bool LosesPixels(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            return true;
        default:
            return false;
    }
}

std::optional<InputEvent> Translate(SDL_Window* window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return TranslateButton(window, event.button);
        case SDL_MOUSEMOTION: {
            const SDL_FPoint at = ToScreen(window, event.motion.x, event.motion.y);
            return PointerInput{PointerInput::Phase::Move, at.x, at.y};
        }
        case SDL_MOUSEWHEEL: {
            const SDL_FPoint at = ToScreen(window, event.wheel.mouseX, event.wheel.mouseY);
            return WheelInput{at.x, at.y, event.wheel.preciseX, event.wheel.preciseY};
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return KeyInput{ToKey(event.key.keysym.sym), event.type == SDL_KEYDOWN, event.key.repeat != 0,
                            (event.key.keysym.mod & KMOD_SHIFT) != 0, (event.key.keysym.mod & KMOD_CTRL) != 0};
        case SDL_TEXTINPUT:
            return TextTyped{event.text.text};
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(event.window);
        case SDL_QUIT:
            return QuitRequested{};
        default:
            return std::nullopt;
    }
}

}  // namespace

Window::VideoSystem::VideoSystem(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Wayland can't be reached without this folder, and its library would say so on the console.
    if (!std::getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(std::string("no display: ") + SDL_GetError());
    // With no display the host falls back to an invisible window, which is of no use unless it was asked for.
    if (!HasDesktop() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no display: start the game from a desktop session");
    }
}

Window::VideoSystem::~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (std::exchange(eventsStarted, false)) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void Window::StartEvents() {
    // The events connect to the desktop's message bus, whose library is opened then: a library that loads holds up
    // every other that would, and the driver would hold up the display's connection.
    if (!std::exchange(eventsStarted, true)) SDL_InitSubSystem(SDL_INIT_EVENTS);
}

void Window::LoadDriver() {
    // The host opens this for a context on X11, and it opens the vendor's library; where that is Mesa's, Mesa opens
    // its driver, one file under a name for each kind of device, beside it. An own driver folder is for Mesa to find.
    // The libraries stay open, as they would.
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* vendor = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    char folder[PATH_MAX] = "";
    if (!vendor || std::getenv("LIBGL_DRIVERS_PATH") || dlinfo(vendor, RTLD_DI_ORIGIN, folder) != 0) return;
    dlopen((std::string(folder) + "/dri/swrast_dri.so").c_str(), RTLD_NOW | RTLD_LOCAL);
}

Window::Window(const WindowOptions& options)
    : _video(options.offscreen),
      _window(OpenWindow(options), SDL_DestroyWindow),
      _context(_window ? SDL_GL_CreateContext(_window.get()) : nullptr, SDL_GL_DeleteContext),
      _offscreen(options.offscreen) {
    if (!_context) throw WindowError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
    SDL_GL_SetSwapInterval(1);
    if (!_offscreen && CopiesInPart(_window.get(), _display, _drawable)) {
        _presentPart = reinterpret_cast<decltype(_presentPart)>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    }
    SDL_SetWindowMinimumSize(_window.get(), kMinimumSide, kMinimumSide);
    SDL_StopTextInput();
    PublishSize();
    current = this;
}

Window::~Window() { current = nullptr; }

Window* Window::Current() { return current; }

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    if (_offscreen) return events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT && LosesPixels(event.window)) _exposed = true;
        if (auto translated = Translate(_window.get(), event)) events.push_back(std::move(*translated));
    }
    const bool minimised = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
    if (std::exchange(_minimised, minimised) != minimised) events.emplace_back(PauseChanged{minimised});
    PublishSize();
    return events;
}

void Window::Present(std::span<const Rect> parts) {
    if (!_presentPart) return SDL_GL_SwapWindow(_window.get());
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    // What is drawn into takes a new size of the window only at a swap, which may leave none of it: the next frame is
    // drawn whole. Never a swap otherwise.
    if (std::exchange(_presentedSize, {width, height}) != std::pair{width, height}) {
        SDL_GL_SwapWindow(_window.get());
        _exposed = true;
        return;
    }
    const Rect whole{Vec2(0), Vec2(float(width), float(height))};
    for (const Rect& part : parts.empty() ? std::span<const Rect>(&whole, 1) : parts) {
        // A rectangle beyond the window would be refused by the host, which ends the program.
        const Rect shown = part.Intersection(whole);
        if (shown.Width() <= 0 || shown.Height() <= 0) continue;
        _presentPart(_display, _drawable, int(shown.min.x), int(shown.min.y), int(shown.Width()), int(shown.Height()));
    }
}

void Window::WaitForNextFrame(int framesPerSecond) {
    using Clock = std::chrono::steady_clock;
    const int rate = _minimised ? kMinimisedFramesPerSecond : std::clamp(framesPerSecond, 1, RefreshRate());
    // A late frame moves the schedule instead of making the following ones hurry.
    _nextFrame = std::max(_nextFrame + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window.get(), title.c_str()); }

void Window::SetIcon(const Bitmap& icon) {
    // The surface only reads the pixels.
    auto* pixels = const_cast<std::uint8_t*>(icon.bytes.data());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, icon.width, icon.height, 32,
                                                              icon.width * Bitmap::kChannels, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::Resize(int width, int height, bool centre) {
    SDL_SetWindowSize(_window.get(), width, height);
    if (centre) {
        const int display = std::max(SDL_GetWindowDisplayIndex(_window.get()), 0);
        SDL_SetWindowPosition(_window.get(), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                              SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    PublishSize();
}

void Window::FitToDisplay(float aspect) {
    const SDL_Point size = LargestOnDisplay(std::max(SDL_GetWindowDisplayIndex(_window.get()), 0), aspect);
    Resize(size.x, size.y, true);
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetTextInput(bool enabled) {
    if (!current) return;
    enabled ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string Window::Clipboard() {
    if (!HasDesktop()) return privateClipboard;
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    privateClipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

void Window::PublishSize() {
    if (_offscreen) return;
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(_window.get(), &width, &height);
    if (width > 0 && height > 0) Screen::SetSize(width, height);
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // The reported rate is rounded down; one more lets the display, not the sleep, set the pace.
    return (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate) + 1;
}

}  // namespace nuvora
