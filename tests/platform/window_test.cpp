#include "platform/window.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <thread>

namespace nuvora {
namespace {

// The window opens while its driver loads on another thread, with the events started ahead of it, twice over here.
// They end with it, and the next window starts its own.
TEST(Window, OpensBesideItsDriverLoadingAndAgainOnceClosed) {
    Window::StartEvents();
    Window::StartEvents();
    for (int window = 0; window < 2; ++window) {
        std::jthread loader(Window::LoadDriver);
        const Window opened({.offscreen = true});
        EXPECT_NE(glGetString(GL_VERSION), nullptr);
    }
}

}  // namespace
}  // namespace nuvora
