// The colour grid: its [x, y] reading of a row-by-row buffer, textures made and filled from it,
// and a buffer of the wrong length.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "places/devices/PixelArray.h"

namespace {

using engine::Color;

std::vector<Color> SixColours() {
    std::vector<Color> colours;
    for (int i = 0; i < 6; ++i) colours.emplace_back(i / 10.0f, 0.0f, 1.0f, 1.0f);
    return colours;
}

TEST(PixelArrayGrid, ThreeByTwoReadsXFirstAndGivesItsBufferBack) {
    const std::vector<Color> colours = SixColours();
    PixelArray grid(colours, IntVec2(3, 2));
    EXPECT_EQ(grid.W(), 3);
    EXPECT_EQ(grid.H(), 2);
    EXPECT_EQ(grid.Size(), 6);
    EXPECT_EQ((grid[{2, 0}]), colours[2]);
    EXPECT_EQ((grid[{0, 1}]), colours[3]);
    EXPECT_EQ(grid.IndexToPos(2), IntVec2(2, 0));
    EXPECT_EQ(grid.IndexToPos(3), IntVec2(0, 1));
    EXPECT_EQ(grid.GetAsArray(), colours);
    EXPECT_EQ(PixelArray(IntVec2(0, 4)).IndexToPos(3), IntVec2(0, 0));

    // The texture's row 0 is the grid's row 0, the bottom one; filling another size does nothing.
    auto texture = grid.CreateTexture();
    ASSERT_EQ(texture->width(), 3);
    ASSERT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel32(0, 1).ToString(), engine::Color32(colours[3]).ToString());
    auto other = engine::Texture2D::Create(2, 3);
    EXPECT_FALSE(grid.FillTexture(other.get()));
    EXPECT_EQ(other->GetPixel32(0, 0).ToString(), engine::Color32(0, 0, 0, 0).ToString());
    EXPECT_FALSE(grid.FillTexture(nullptr));
    PixelArray white(IntVec2(2, 3), Color(1, 1, 1, 1));
    EXPECT_TRUE(white.FillTexture(other.get()));
    EXPECT_EQ(other->GetPixel32(1, 2).ToString(), engine::Color32(255, 255, 255, 255).ToString());
}

TEST(PixelArrayGrid, ABufferOfTheWrongLengthIsLoggedAndTheMissingPixelsStayClear) {
    engine::LogCapture log;
    PixelArray shortGrid(SixColours(), IntVec2(3, 3));
    EXPECT_TRUE(log.Contains("[PixelArray] 6 colours given for a 3 x 3 grid of 9"));
    EXPECT_EQ((shortGrid[{2, 1}]), SixColours()[5]);
    EXPECT_EQ((shortGrid[{0, 2}]), Color(0, 0, 0, 0));
    EXPECT_EQ(shortGrid.GetAsArray().size(), 9u);
    PixelArray longGrid(SixColours(), IntVec2(2, 2));
    EXPECT_EQ(longGrid.GetAsArray().size(), 4u);
    EXPECT_EQ(log.Count("[PixelArray]"), 2);
}

}  // namespace
