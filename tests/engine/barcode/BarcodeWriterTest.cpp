// Drawing codes into pictures: place, row order, quiet zone and refusals.

#include <gtest/gtest.h>

#include "tests/engine/barcode/BarcodeFixture.h"
#include "engine/barcode/BarcodeWriter.h"

namespace barcodetest {
namespace {

using engine::BarcodeWriter;

int Grey(const Texture2D& picture, int x, int y) { return picture.GetPixel32(x, y).r; }

TEST(BarcodeWriterTest, LinearCodeFillsItsBoxAndLeavesTheRestAlone) {
    Texture2D picture = Frame(128, 640, 360);
    std::string error;
    // 95 modules and 2 x 11 of quiet zone fit 2 pixels a module into 300.
    ASSERT_TRUE(BarcodeWriter::Draw(picture, BarcodeFormat::EAN13, "5060120100016", 100, 50, 300, 120, error)) << error;
    EXPECT_EQ(error, "");
    for (auto [x, y] : {std::pair{99, 50}, {400, 50}, {100, 49}, {100, 170}, {639, 359}})
        EXPECT_EQ(Grey(picture, x, y), 128);
    // Quiet zone: 11 modules of white inside each side of the box (the code is centred).
    const int left = 100 + (300 - 95 * 2) / 2;
    for (int x = left - 22; x < left; ++x) EXPECT_EQ(Grey(picture, x, 60), 255) << x;
    for (int x = left + 190; x < left + 190 + 22; ++x) EXPECT_EQ(Grey(picture, x, 60), 255) << x;
    // The start guard's first bar runs the box's full height.
    for (int y = 50; y < 170; ++y) EXPECT_EQ(Grey(picture, left, y), 0) << y;
}

TEST(BarcodeWriterTest, MatrixCodeIsUprightInBottomFirstRows) {
    Texture2D picture = Frame(255, 400, 400);
    std::string error;
    ASSERT_TRUE(BarcodeWriter::Draw(picture, BarcodeFormat::DataMatrix, "PET42", 0, 0, 400, 400, error)) << error;
    int minX = 400, maxX = -1, minY = 400, maxY = -1;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 400; ++x)
            if (Grey(picture, x, y) == 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    ASSERT_GE(maxX, 0);
    // Data Matrix: a solid line along the bottom and the left, a dotted one along the top.
    bool bottomSolid = true, topSolid = true;
    for (int x = minX; x <= maxX; ++x) {
        bottomSolid = bottomSolid && Grey(picture, x, minY) == 0;
        topSolid = topSolid && Grey(picture, x, maxY) == 0;
    }
    EXPECT_TRUE(bottomSolid);
    EXPECT_FALSE(topSolid);
    // Its quiet zone: 4 modules of the 14 + 8 wide box of modules.
    EXPECT_GE(minX, 4 * (400 / 22));
}

TEST(BarcodeWriterTest, RefusesWithAReasonAndLeavesThePictureAlone) {
    struct Case {
        const char* what;
        BarcodeFormat format;
        const char* text;
        int x, y, width, height;
    };
    const Case cases[] = {
        {"RSS-14", BarcodeFormat::RSS14, "0123456789012", 0, 0, 600, 200},
        {"RSS Expanded", BarcodeFormat::RSSExpanded, "(01)01234567890128", 0, 0, 600, 200},
        {"MaxiCode", BarcodeFormat::MaxiCode, "PET42", 0, 0, 400, 400},
        {"Micro QR", BarcodeFormat::MicroQRCode, "PET42", 0, 0, 400, 400},
        {"wrong check digit", BarcodeFormat::EAN13, "5060120100017", 0, 0, 600, 200},
        {"letters in an EAN-8", BarcodeFormat::EAN8, "PET42", 0, 0, 600, 200},
        {"box too small", BarcodeFormat::EAN13, "5060120100016", 0, 0, 116, 200},
        {"box past the right edge", BarcodeFormat::EAN13, "5060120100016", 100, 0, 600, 200},
        {"box below the picture", BarcodeFormat::EAN13, "5060120100016", 0, -1, 600, 200},
        {"empty box", BarcodeFormat::EAN13, "5060120100016", 0, 0, 0, 200},
    };
    for (const Case& c : cases) {
        Texture2D picture = Frame(128, 640, 400);
        std::string error;
        EXPECT_FALSE(BarcodeWriter::Draw(picture, c.format, c.text, c.x, c.y, c.width, c.height, error)) << c.what;
        EXPECT_NE(error, "") << c.what;
        EXPECT_EQ(picture.GetRawTextureData(), Frame(128, 640, 400).GetRawTextureData()) << c.what;
    }
    // The RSS kinds are still names the reader accepts.
    EXPECT_EQ(engine::BarcodeFormatName(BarcodeFormat::RSS14), "RSS_14");
    EXPECT_EQ(engine::BarcodeFormatName(BarcodeFormat::RSSExpanded), "RSS_EXPANDED");
}

}  // namespace
}  // namespace barcodetest
