#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nuvora::art {

/// Pixels with straight alpha, top row first: RGBA, or grey and alpha when there are two channels.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;
    std::vector<uint8_t> bytes;

    /// Renders an SVG document at its own size. Throws std::runtime_error when it cannot be read.
    static Bitmap FromSvg(const std::string& svg);

    std::string ToPng() const;
};

/// The width that SVG markup (a line of text, say) covers when drawn.
double InkWidth(const std::string& markup);

}  // namespace nuvora::art
