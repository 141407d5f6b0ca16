#include "platform/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "packer/art/bitmap.h"

namespace nuvora {
namespace {

// The two kinds of file that the packer ships, with clear, half-clear and solid pixels: each comes out as straight
// red, green, blue and alpha, grey spread over the three.
TEST(BitmapTest, ShippedKindsOfPngDecodeToStraightRgba) {
    const std::vector<std::uint8_t> rgba = {200, 10, 20, 255, 30, 180, 40, 128, 0, 0, 0, 0, 1, 2, 3, 4};
    const std::vector<std::uint8_t> greyAlpha = {90, 255, 160, 128, 0, 0, 250, 7};
    const struct {
        art::Bitmap file;
        std::vector<std::uint8_t> decoded;
    } cases[] = {
        {{2, 2, 4, rgba}, rgba},
        {{2, 2, 2, greyAlpha}, {90, 90, 90, 255, 160, 160, 160, 128, 0, 0, 0, 0, 250, 250, 250, 7}},
    };
    for (const auto& [file, decoded] : cases) {
        const std::optional<Bitmap> bitmap = Bitmap::Decode(file.ToPng());
        ASSERT_TRUE(bitmap) << file.channels << " channels";
        EXPECT_EQ(bitmap->width, 2);
        EXPECT_EQ(bitmap->height, 2);
        EXPECT_EQ(bitmap->bytes, decoded) << file.channels << " channels";
    }
}

TEST(BitmapTest, ACutOrForeignFileIsNoPicture) {
    const std::string png = art::Bitmap{8, 8, 4, std::vector<std::uint8_t>(256, 99)}.ToPng();
    for (const std::string& encoded : {png.substr(0, png.size() / 2), std::string("\x89PNG"), std::string("text")}) {
        EXPECT_FALSE(Bitmap::Decode(encoded)) << encoded.size() << " bytes";
    }
}

/// A picture of two by one pixels, blue then red, as a file of 24 bits a pixel with its rows from the bottom.
std::string TwoPixelBmp() {
    // clang-format off
    const unsigned char file[] = {
        'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,                  // the file's header
        40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0, 0,   // the picture's, uncompressed
        8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        255, 0, 0, 0, 0, 255, 0, 0,  // blue, red (as blue, green, red), and two bytes to fill the row
    };
    // clang-format on
    return std::string(std::begin(file), std::end(file));
}

// Other kinds go through the image library, which is opened only when they come; it also writes the screenshots.
TEST(BitmapTest, OtherKindsDecodeAndAPictureSavesAsPng) {
    const std::optional<Bitmap> bmp = Bitmap::Decode(TwoPixelBmp());
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 2);
    EXPECT_EQ(bmp->height, 1);
    EXPECT_EQ(bmp->bytes, (std::vector<std::uint8_t>{0, 0, 255, 255, 255, 0, 0, 255}));

    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "saved.png";
    ASSERT_TRUE(bmp->SavePng(path));
    std::ifstream saved(path, std::ios::binary);
    const std::string png{std::istreambuf_iterator<char>(saved), {}};
    std::filesystem::remove(path);
    const std::optional<Bitmap> again = Bitmap::Decode(png);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->bytes, bmp->bytes);
}

}  // namespace
}  // namespace nuvora
