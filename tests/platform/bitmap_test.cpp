#include "platform/bitmap.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace nuvora
