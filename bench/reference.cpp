// The yardstick: SDL's own renderer drawing about as much as a busy level covers, and nothing else.
// Prints "shown" after its first frame, and at the end the median frame in milliseconds and its peak memory in MB.

#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "figures.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kFrames = 300;
constexpr int kTextureSide = 128;

// One sprite fills the window; 60 of 0.036 of its area and 400 of 0.0028 add 2.16 and 1.12, so a
// frame draws about 4.3 windows of pixels. The fixed seed repeats the layout in each launch.
std::vector<SDL_FRect> LayOutSprites() {
    std::mt19937 dice(1);
    std::vector<SDL_FRect> sprites = {{0, 0, kWidth, kHeight}};
    const auto scatter = [&](int count, float width, float height) {
        // Positions stop at 1 minus the sprite's size: one 0.40 wide starts at 0.60 at most, so it
        // stays inside the window.
        std::uniform_real_distribution<float> x(0, 1 - width), y(0, 1 - height);
        for (int i = 0; i < count; ++i)
            sprites.push_back({x(dice) * kWidth, y(dice) * kHeight, width * kWidth, height * kHeight});
    };
    scatter(60, 0.40f, 0.09f);
    scatter(400, 0.07f, 0.04f);
    return sprites;
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
    const std::vector<Uint32> pixels(kTextureSide * kTextureSide, 0xC04080F0);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTextureSide, kTextureSide);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), kTextureSide * sizeof(Uint32));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Reference", 0, 0, kWidth, kHeight, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return std::fprintf(stderr, "%s\n", SDL_GetError()), EXIT_FAILURE;
    SDL_Texture* texture = MakeTexture(renderer);
    const std::vector<SDL_FRect> sprites = LayOutSprites();

    nuvora::Timings frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.Time([&] {
            SDL_PumpEvents();
            for (const SDL_FRect& sprite : sprites) SDL_RenderCopyF(renderer, texture, nullptr, &sprite);
            // SDL may batch the copies until the present, so the present has to be inside the
            // timed work.
            SDL_RenderPresent(renderer);
        });
        // Into a pipe, stdout is fully buffered. Without the flush the reader would see the word
        // only at the end, and the start time would cover all 300 frames.
        if (frame == 0) std::puts("shown"), std::fflush(stdout);
    }
    // This has to stay the last line printed, as the benchmark reads its figures from there.
    std::printf("%f %f\n", frames.Percentile(50), nuvora::PeakMemoryMb());
    SDL_Quit();
}
