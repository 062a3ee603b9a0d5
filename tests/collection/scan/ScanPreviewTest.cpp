// The scanner's preview: the camera's picture turned upright, flipped as the camera says, and
// cropped to 4:3 around its centre.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "collection/scan/Scan_Ctrl.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace {

using engine::Color32;

const Color32 kRed(255, 0, 0, 255), kGreen(0, 255, 0, 255), kBlue(0, 0, 255, 255), kWhite(255, 255, 255, 255);

// Rows bottom first: red and green along the bottom, blue and white along the top.
engine::Texture2D Quarters(int width, int height) {
    engine::Texture2D picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel32(x, y, y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : kWhite));
    return picture;
}

// A colour as one number, to compare and print.
uint32_t Key(const Color32& c) { return (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a; }

uint32_t At(engine::RenderTexture& preview, int x, int y) {
    Color32 c;
    std::memcpy(&c, preview.pixelBuffer().data() + (static_cast<std::size_t>(y) * preview.width() + x) * 4, 4);
    return Key(c);
}

TEST(ScanPreviewTest, ThePictureIsTurnedFlippedAndCropped) {
    struct Case {
        int rotation;
        bool flipX, flipY;
        Color32 bottomLeft, bottomRight, topLeft;
    };
    const Case cases[] = {
        {0, false, false, kRed, kGreen, kBlue},
        {0, true, false, kGreen, kRed, kWhite},
        {0, false, true, kBlue, kWhite, kRed},
        {180, false, false, kWhite, kBlue, kGreen},
        {90, false, false, kGreen, kWhite, kRed},   // turned clockwise
        {270, false, false, kBlue, kRed, kWhite},   // turned counter-clockwise
        {-90, false, false, kBlue, kRed, kWhite},
    };
    const engine::Texture2D picture = Quarters(16, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        engine::RenderTexture preview(8, 6);
        preview.Create();
        Scan_Ctrl::DrawPreview(picture, c.rotation, c.flipX, c.flipY, preview);
        EXPECT_EQ(At(preview, 0, 0), Key(c.bottomLeft));
        EXPECT_EQ(At(preview, 7, 0), Key(c.bottomRight));
        EXPECT_EQ(At(preview, 0, 5), Key(c.topLeft));
    }
}

TEST(ScanPreviewTest, TheCropKeepsFourByThreeAroundTheCentre) {
    struct Case {
        float aspect;
        engine::Rect crop;
    };
    const Case cases[] = {
        {16.0f / 9.0f, engine::Rect(0.125f, 0.0f, 0.75f, 1.0f)},
        {4.0f / 3.0f, engine::Rect(0.0f, 0.0f, 1.0f, 1.0f)},
        {1.0f, engine::Rect(0.0f, 0.125f, 1.0f, 0.75f)},
    };
    for (const Case& c : cases) {
        const engine::Rect crop = Scan_Ctrl::PreviewCrop(c.aspect);
        EXPECT_NEAR(crop.x, c.crop.x, 1e-6f) << c.aspect;
        EXPECT_NEAR(crop.y, c.crop.y, 1e-6f) << c.aspect;
        EXPECT_NEAR(crop.width, c.crop.width, 1e-6f) << c.aspect;
        EXPECT_NEAR(crop.height, c.crop.height, 1e-6f) << c.aspect;
    }
    // A 16:9 frame keeps its middle: a picture with red outer eighths shows none of them.
    engine::Texture2D wide(32, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 32; ++x) wide.SetPixel32(x, y, x < 4 || x >= 28 ? kRed : kWhite);
    engine::RenderTexture preview(8, 6);
    preview.Create();
    Scan_Ctrl::DrawPreview(wide, 0, false, false, preview);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(At(preview, x, y), Key(kWhite)) << x << "," << y;
}

}  // namespace
