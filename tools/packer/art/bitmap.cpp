/*
 * Renders SVG text into straight-alpha pixels, encodes pixels as PNG and measures how wide markup
 * is when drawn. FromSvg parses the text, asks for its size, lets Paint draw into a buffer and
 * converts the result, while InkWidth asks the parsed document for geometry and paints nothing.
 * Both take their library functions from the table behind Svg(), and ThrowIf turns the library's
 * errors into std::runtime_error.
 */
#include "packer/art/bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/shared_library.h"

namespace nuvora::art {
namespace {

/// The SVG library brings in the whole of a desktop's drawing stack, which only a tool that rasterises needs: it is
/// opened at the first picture, and what it draws on and frees with are found through it.
struct SvgLibrary {
    // decltype takes each signature from the header without evaluating the name, so these fields
    // alone do not link the program to the libraries.
    decltype(&rsvg_handle_new_from_data) parse = nullptr;
    decltype(&rsvg_handle_get_intrinsic_size_in_pixels) size = nullptr;
    decltype(&rsvg_handle_render_document) render = nullptr;
    decltype(&rsvg_handle_get_geometry_for_element) geometry = nullptr;
    decltype(&g_object_unref) release = nullptr;
    decltype(&cairo_image_surface_create_for_data) surface = nullptr;
    decltype(&cairo_surface_destroy) destroySurface = nullptr;
    decltype(&cairo_create) context = nullptr;
    decltype(&cairo_destroy) destroyContext = nullptr;
    std::string error;
};

SvgLibrary LoadSvgLibrary() {
    SharedLibrary library("librsvg-2.so.2");
    SvgLibrary svg;
    library.Find(svg.parse, "rsvg_handle_new_from_data");
    library.Find(svg.size, "rsvg_handle_get_intrinsic_size_in_pixels");
    library.Find(svg.render, "rsvg_handle_render_document");
    library.Find(svg.geometry, "rsvg_handle_get_geometry_for_element");
    library.Find(svg.release, "g_object_unref");
    library.Find(svg.surface, "cairo_image_surface_create_for_data");
    library.Find(svg.destroySurface, "cairo_surface_destroy");
    library.Find(svg.context, "cairo_create");
    library.Find(svg.destroyContext, "cairo_destroy");
    // A failed lookup replaces the whole table by one that holds just the error, so no half-filled
    // table gets out.
    if (!library.Found()) svg = {.error = library.Error()};
    return svg;
}

LibraryTable<SvgLibrary> svgLibrary(LoadSvgLibrary);

const SvgLibrary& Svg() {
    const SvgLibrary& svg = svgLibrary.Get();
    // Throws before a caller can reach a null pointer.
    if (!svg.error.empty()) throw std::runtime_error("Cannot open the SVG library: " + svg.error);
    return svg;
}

struct Release {
    // unique_ptr skips its deleter for null, so a failed parse releases nothing.
    void operator()(RsvgHandle* handle) const { Svg().release(handle); }
};
using Document = std::unique_ptr<RsvgHandle, Release>;

// Takes over the error: the message is copied first because freeing the error frees its text as
// well.
void ThrowIf(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

Document Parse(const std::string& svg) {
    GError* error = nullptr;
    Document document(Svg().parse(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    ThrowIf(error);
    return document;
}

/// Cairo's pixels are premultiplied ARGB words.
std::vector<uint32_t> Paint(const Document& document, int width, int height) {
    const SvgLibrary& svg = Svg();
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    // The surface borrows the vector's memory, which has to stay in place until the surface is
    // destroyed. The vector starts as zeros, which is a transparent picture.
    cairo_surface_t* surface =
        svg.surface(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_t* context = svg.context(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    svg.render(document.get(), context, &viewport, &error);
    // Both go before the error is checked, so a failed render does not leak them.
    svg.destroyContext(context);
    svg.destroySurface(surface);
    ThrowIf(error);
    return pixels;
}

}  // namespace

Bitmap Bitmap::FromSvg(const std::string& svg) {
    const Document document = Parse(svg);
    double width = 0, height = 0;
    Svg().size(document.get(), &width, &height);
    // Fractional sizes are rounded to whole pixels, and Paint uses the rounded size as its
    // viewport.
    Bitmap bitmap{static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height)), 4, {}};
    for (const uint32_t pixel : Paint(document, bitmap.width, bitmap.height)) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Undoes the premultiplication; adding half of alpha rounds to nearest. A channel of
            // 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and
            // such a pixel has no colour left to recover. Shifting the word instead of reading its
            // bytes keeps this independent of byte order.
            bitmap.bytes.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xff) * 255 + alpha / 2) / alpha);
        }
        bitmap.bytes.push_back(alpha);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = channels == 2 ? PNG_FORMAT_GA : PNG_FORMAT_RGBA;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    // The buffer has libpng's upper bound for this image, so one call is enough. It writes the
    // real length back into size, to which the string is cut below. The row stride of 0 means
    // tightly packed rows.
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, bytes.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

double InkWidth(const std::string& markup) {
    // The group makes several elements count as one. The markup is inserted as it stands, so its
    // text must already be escaped. The document's 8 x 8 size does not limit the result, since the
    // query measures the element and not the visible page.
    const Document document =
        Parse(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><g id="ink">)" + markup + "</g></svg>");
    RsvgRectangle ink{};
    GError* error = nullptr;
    Svg().geometry(document.get(), "#ink", &ink, nullptr, &error);
    ThrowIf(error);
    return ink.width;
}

}  // namespace nuvora::art
