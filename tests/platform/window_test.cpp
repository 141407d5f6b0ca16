#include "platform/window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace nuvora {
namespace {

// The system's graphics driver keeps some of what it allocates for a window in globals of its own, and the host unloads
// it when its last window closes: the leak checker would then take those for leaks of ours.
std::unique_ptr<Window> OpenOffscreen() {
#if defined(__SANITIZE_ADDRESS__)
    __lsan_disable();
    auto window = std::make_unique<Window>(WindowOptions{.offscreen = true});
    __lsan_enable();
    return window;
#else
    return std::make_unique<Window>(WindowOptions{.offscreen = true});
#endif
}

// The window opens while its driver loads on another thread, with the events started ahead of it, twice over here.
// They end with it, and the next window starts its own.
TEST(Window, OpensBesideItsDriverLoadingAndAgainOnceClosed) {
    Window::StartEvents();
    Window::StartEvents();
    for (int window = 0; window < 2; ++window) {
        std::jthread loader(Window::LoadDriver);
        const std::unique_ptr<Window> opened = OpenOffscreen();
        EXPECT_NE(glGetString(GL_VERSION), nullptr);
    }
}

}  // namespace
}  // namespace nuvora
