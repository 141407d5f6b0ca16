#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace nuvora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
    if (encoded.empty()) return std::nullopt;
    Surface surface = Own(IMG_Load_RW(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface || surface->w == 0 || surface->h == 0) return std::nullopt;

    Bitmap bitmap(surface->w, surface->h);
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height; ++y, row += surface->pitch) {
        std::copy_n(row, bitmap.width * kChannels, bitmap.At(0, y));
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
    auto* pixels = const_cast<std::uint8_t*>(bytes.data());  // the surface is only read
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * kChannels, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace nuvora
