/// A picture in memory, and the host's codecs for it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace nuvora {

/// Red, green, blue and alpha bytes, rows from the top.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), bytes(std::size_t(columns) * rows * kChannels) {}

    std::uint8_t* At(int x, int y) { return &bytes[(std::size_t(y) * width + x) * kChannels]; }
    const std::uint8_t* At(int x, int y) const { return &bytes[(std::size_t(y) * width + x) * kChannels]; }

    /// Reads PNG, JPEG and the other common formats. Empty for anything else.
    static std::optional<Bitmap> Decode(std::string_view encoded);
    bool SavePng(const std::filesystem::path& path) const;
};

}  // namespace nuvora
