#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <memory>

#include "platform/shared_library.h"

namespace nuvora {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The image library brings in a codec for every format that it knows, and their own libraries, while the game ships
/// only PNG and reads that itself: it is opened when a picture of another kind comes, or one is written.
struct ImageCodecs {
    decltype(&IMG_Load_RW) load = nullptr;
    decltype(&IMG_SavePNG) savePng = nullptr;
};

ImageCodecs LoadCodecs() {
    SharedLibrary library("libSDL2_image-2.0.so.0");
    ImageCodecs codecs;
    library.Find(codecs.load, "IMG_Load_RW");
    library.Find(codecs.savePng, "IMG_SavePNG");
    if (!library.Found()) codecs = {};
    return codecs;
}

LibraryTable<ImageCodecs> codecsLibrary(LoadCodecs);

Surface Own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

/// Sides beyond this are left to the general path, which fails on them gracefully.
constexpr png_uint_32 kLongestPngSide = 16384;

/// A PNG of eight bits a channel, the kind that the game ships, straight into the bitmap. Through a surface each
/// picture would be held twice for a moment, and the largest are decoded when much else is held too. Empty for any
/// other kind, and for one that turns out damaged.
std::optional<Bitmap> DecodePng(std::string_view encoded) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) return std::nullopt;
    if ((image.format & PNG_FORMAT_FLAG_LINEAR) || image.width == 0 || image.height == 0 ||
        image.width > kLongestPngSide || image.height > kLongestPngSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.bytes.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view encoded) {
    if (encoded.empty()) return std::nullopt;
    if (std::optional<Bitmap> png = DecodePng(encoded)) return png;
    const ImageCodecs& codecs = codecsLibrary.Get();
    if (!codecs.load) return std::nullopt;
    Surface surface = Own(codecs.load(SDL_RWFromConstMem(encoded.data(), int(encoded.size())), SDL_TRUE));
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
    const ImageCodecs& codecs = codecsLibrary.Get();
    return surface && codecs.savePng && codecs.savePng(surface.get(), path.c_str()) == 0;
}

}  // namespace nuvora
