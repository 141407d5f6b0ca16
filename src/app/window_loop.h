/// The desktop's main loop.
#pragma once

namespace nuvora {

struct LaunchOptions;
struct WindowOptions;

/// Returns when the window is closed. Throws, with a line fit for the user, when the game can't start.
void PlayInWindow(const LaunchOptions& launch, const WindowOptions& options);

}  // namespace nuvora
