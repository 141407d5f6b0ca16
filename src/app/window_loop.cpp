#include "app/window_loop.h"

#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "app/application.h"
#include "engine/assets/assets.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "platform/audio_device.h"
#include "platform/bitmap.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/window.h"

namespace nuvora {
namespace {

/// The game plays on in silence when there is none.
struct SoundCard {
    SoundCard() { AudioDevice::Open(); }
    ~SoundCard() { AudioDevice::Close(); }
};

/// The loading screen's backdrop, the largest of the pictures that the first frame waits for. It is read and decoded
/// while the window opens, long before the loading screen is built.
constexpr const char* kFirstBackdrop = "game/Sprites/Loading/Background.png";

void DecodeFirstBackdrop(const LaunchOptions& launch) {
    if (launch.scene != LaunchOptions{}.scene) return;
    // The loading screen's pictures come from this bundle, whose index takes a while to read.
    Bundle::OpenAhead(Application::ContentFolder() / "game");
    // Missing content is for the application to report.
    Texture::DecodeAhead(kFirstBackdrop,
                         [] { return Bundle::ReadOne(Application::ContentFolder() / "game", kFirstBackdrop); });
}

/// The window's icon is read and decoded beside the loading screen, whose frames would otherwise wait for it.
std::future<std::optional<Bitmap>> DecodeIcon() {
    return std::async(std::launch::async, [file = Assets::Folder() / "game"]() -> std::optional<Bitmap> {
        try {
            return Bitmap::Decode(Bundle::ReadOne(file, "game/Sprites/App/Icon.png"));
        } catch (const std::exception& error) {
            Log::Error("[Nuvora] The window's icon is unreadable: {}", error.what());
            return std::nullopt;
        }
    });
}

}  // namespace

void PlayInWindow(const LaunchOptions& launch, const WindowOptions& options) {
    DecodeFirstBackdrop(launch);
    // The graphics driver loads beside the window, rather than before the process starts or while the window waits.
    Window::StartEvents();
    const std::jthread loader([] { Window::LoadDriver(); });
    Window window(options);
    Renderer renderer;
    renderer.SetWindowKept(window.PresentsInPart());
    // Nothing sounds before the game's data is read, which starts after the first frame: the device opens in between.
    // The sound and network libraries load only then. Only one library loads at a time, and a thread that starts
    // meanwhile waits for it as well, so that while they loaded beside the driver they held up the window's context,
    // the driver's own threads and so the first frame, which needs neither.
    std::optional<SoundCard> soundCard;
    std::future<std::optional<Bitmap>> icon;
    const Application application(launch);

    while (!Engine::QuitRequested()) {
        for (InputEvent& event : window.PollEvents()) Input::Push(std::move(event));
        Engine::Frame([&] {
            // The first frame only loads the scene: there is nothing to show yet, and the next frame follows at once.
            if (window.IsMinimised() || Time::Frame() == 1) return;
            if (window.TakeExposed()) renderer.Redraw();
            // A frame the same as the one on the screen costs neither rasterising nor presenting, and one that changes
            // in part only that part where the window allows.
            if (renderer.Draw()) window.Present(renderer.Drawn());
        });
        // The icon waits until the first frame with the scene is shown.
        if (Time::Frame() == 2) {
            Log::Info("[Nuvora] The first frame is on the screen.");
            soundCard.emplace();
            Http::LoadAhead();
            icon = DecodeIcon();
        }
        if (icon.valid() && icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            if (const std::optional<Bitmap> picture = icon.get()) window.SetIcon(*picture);
        }
        window.WaitForNextFrame(Engine::TargetFrameRate());
    }
}

}  // namespace nuvora
