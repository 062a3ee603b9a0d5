// The desktop window's size: the largest of the frame's aspect inside the display's area.

#include <gtest/gtest.h>

#include "engine/render/GameWindow.h"

namespace {

TEST(GameWindowFit, LargestSizeOfTheAspectInsideTheArea) {
    struct Case {
        int w, h, areaW, areaH;
        int expectW, expectH;
    };
    const Case cases[] = {
        {1334, 750, 1280, 800, 1280, 719},   // width-bound, rounded down
        {1334, 750, 1920, 1040, 1849, 1040},  // height-bound, larger than the frame
        {750, 1334, 1280, 760, 427, 760},     // a tall frame on a wide display
        {1024, 768, 1024, 768, 1024, 768},    // exactly the area
        {1000, 1, 10, 10, 10, 1},             // never below one pixel
        {0, 0, 300, 200, 200, 200},           // no frame size counts as 1 x 1
        {1334, 750, 0, -5, 1, 1},             // no area
    };
    for (const Case& c : cases) {
        const engine::GameWindow::Size s = engine::GameWindow::FitInside(c.w, c.h, c.areaW, c.areaH);
        EXPECT_EQ(s.width, c.expectW) << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH;
        EXPECT_EQ(s.height, c.expectH) << c.w << "x" << c.h << " in " << c.areaW << "x" << c.areaH;
    }
}

}  // namespace
