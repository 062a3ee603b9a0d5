// Luminance images from RGBA pictures kept bottom row first.

#include <gtest/gtest.h>

#include "engine/barcode/LuminanceImage.h"

namespace {

using engine::Color32;
using engine::LuminanceImage;

TEST(LuminanceImageTest, RowsRunTopFirstFromBottomFirstPixels) {
    // 2 x 3, bottom row first: black, mid grey, then red and green over blue and white.
    const std::vector<uint8_t> rgba = {
        0, 0, 0, 255,     0, 0, 0, 0,          // bottom
        128, 128, 128, 255, 128, 128, 128, 255,  // middle
        255, 0, 0, 255,   0, 255, 0, 255,      // top
    };
    std::string error = "stale";
    auto image = LuminanceImage::FromRgba(rgba, 2, 3, error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(error, "");
    EXPECT_EQ(image->width(), 2);
    EXPECT_EQ(image->height(), 3);
    // Red 0.299 and green 0.587 of full scale; alpha plays no part.
    EXPECT_EQ(std::vector<uint8_t>(image->Row(0), image->Row(0) + 2), (std::vector<uint8_t>{76, 150}));
    EXPECT_EQ(std::vector<uint8_t>(image->Row(1), image->Row(1) + 2), (std::vector<uint8_t>{128, 128}));
    EXPECT_EQ(std::vector<uint8_t>(image->Row(2), image->Row(2) + 2), (std::vector<uint8_t>{0, 0}));

    std::vector<Color32> pixels;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        pixels.emplace_back(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]);
    auto fromPixels = LuminanceImage::FromPixels32(pixels, 2, 3, error);
    ASSERT_TRUE(fromPixels) << error;
    EXPECT_EQ(fromPixels->data(), image->data());
}

TEST(LuminanceImageTest, WrongLengthOrEmptyPictureGivesAnErrorAndNoImage) {
    struct Case {
        std::size_t pixels;
        std::size_t extraBytes;
        int width, height;
    };
    const Case cases[] = {
        {6, 0, 3, 3},   // too few pixels
        {12, 0, 3, 3},  // too many
        {9, 1, 3, 3},   // not whole pixels
        {0, 0, 0, 0},   // empty
        {0, 0, 0, 5},
        {4, 0, -2, -2},  // the product matches, the sides do not
        {0, 0, 65536, 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        std::string error;
        const std::vector<uint8_t> rgba(c.pixels * 4 + c.extraBytes);
        EXPECT_FALSE(LuminanceImage::FromRgba(rgba, c.width, c.height, error));
        EXPECT_NE(error, "");
        if (c.extraBytes) continue;
        error.clear();
        EXPECT_FALSE(LuminanceImage::FromPixels32(std::vector<Color32>(c.pixels), c.width, c.height, error));
        EXPECT_NE(error, "");
    }
}

}  // namespace
