// The UI drawn into small frames: exact coverage, draw order, canvas-group alpha, sliced and
// filled images, text inside its rectangle.

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/TextGenerator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace rendertest {
namespace {

// A plain aggregate, so the case tables can write a pixel as {4, 6}.
struct Vector2Int {
    int x, y;
};

using CanvasPainterTest = RenderTest;

TEST_F(CanvasPainterTest, ImageCoversExactlyThePixelsOfItsRectangle) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, position, size;
        int x0, y0, x1, y1;  // covered pixels, half-open
    };
    // A pixel is covered when its centre lies inside the box; a centre on the left or bottom edge
    // counts, one on the right or top edge does not. The 7-wide box at the centre spans 16.5 to
    // 23.5, so pixel 16 is in and 23 is out. The stretched box takes the 40 x 30 parent less 10
    // each way, 30 x 20, centred at 5..35 and 5..25. The corner box has its top right at (40 - 2,
    // 30 - 1) = (38, 29).
    const Case cases[] = {
        {{0, 0}, {0, 0}, {0, 0}, {3, 4}, {5, 6}, 3, 4, 8, 10},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-10, -10}, 5, 5, 35, 25},       // stretched inside a margin
        {{1, 1}, {1, 1}, {1, 1}, {-2, -1}, {4, 3}, 34, 26, 38, 29},             // top-right corner
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {7, 5}, 16, 12, 23, 17},  // odd size at the centre: edges on pixel centres
        {{0, 0}, {0, 0}, {0, 0}, {2.5f, 0.4f}, {5, 2}, 2, 0, 7, 2},             // fractional edges: pixel centres decide
        {{0, 0}, {0, 0}, {0, 0}, {-3, -3}, {5, 5}, 0, 0, 2, 2},                 // partly off the screen
    };
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* rt = RectTransform::Create("Box", canvas->transform());
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.position);
        rt->SetSizeDelta(c.size);
        rt->gameObject()->AddComponent<Image>()->SetColor(Color::Red());
        auto frame = Draw();
        ASSERT_EQ(frame->width(), 40);
        // Checks the whole frame, so a stray pixel outside the box fails just like a missing one.
        // ASSERT ends the test at the first wrong pixel instead of reporting up to 1200.
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                ASSERT_TRUE(Same(frame->GetPixel32(x, y), inside ? kRed : kBlack))
                    << "pixel " << x << "," << y << " of box " << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
            }
        // Clears the canvas so that the next case draws on an empty screen.
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasPainterTest, SortOrderThenChildOrderDecideWhatIsOnTop) {
    // Low and SameOrderLater share an order and High is made between them, so creation order alone
    // would give a different stack from the one expected.
    Canvas* low = MakeCanvas("Low", 0);
    Canvas* high = MakeCanvas("High", 5);
    Canvas* later = MakeCanvas("SameOrderLater", 0);
    MakeImage("HighImage", high->transform(), {0, 0}, {10, 10}, Color::Red());
    MakeImage("LowImage", low->transform(), {0, 0}, {20, 20}, Color::Green());
    MakeImage("LaterImage", later->transform(), {15, 0}, {10, 10}, Color::Blue());
    // Inside one canvas later siblings, and children after their parent, lie on top.
    Image* parent = MakeImage("Parent", low->transform(), {30, 20}, {10, 10}, Color::Green());
    // The position is relative to the parent's lower-left corner, so the child covers x 30..35 and
    // y 20..25 of the screen.
    MakeImage("Child", parent->transform(), {0, 0}, {5, 5}, Color::White());
    MakeImage("After", low->transform(), {38, 28}, {2, 2}, Color::Red());
    auto frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(5, 5), kRed));     // higher sort order over the lower canvas
    EXPECT_TRUE(Same(frame->GetPixel32(12, 12), kGreen)); // the lower canvas where nothing covers it
    // LaterImage spans x 15..25 and LowImage x 0..20, so pixel 17 lies in the overlap.
    EXPECT_TRUE(Same(frame->GetPixel32(17, 5), kBlue));   // same order: the canvas made later
    EXPECT_TRUE(Same(frame->GetPixel32(31, 21), kWhite)); // child over parent
    EXPECT_TRUE(Same(frame->GetPixel32(36, 26), kGreen));
    EXPECT_TRUE(Same(frame->GetPixel32(39, 29), kRed));   // later sibling over the earlier one's child area

    // Now below Low's order of 0, so LowImage covers the pixel that HighImage won before.
    high->SetSortingOrder(-1);
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(5, 5), kGreen));
    // Low's children are LowImage, Parent and After at 0, 1 and 2. Index 2 puts Parent last, and
    // its green then covers After.
    parent->gameObject()->transform()->SetSiblingIndex(2);
    frame = Draw();
    EXPECT_TRUE(Same(frame->GetPixel32(39, 29), kGreen));  // the parent now comes after "After"
}

TEST_F(CanvasPainterTest, CanvasGroupAlphaBlendsDownTheTree) {
    struct Case {
        float outer, inner;
        bool ignoreParents;
        int expected;  // grey level of white over black
    };
    // Alphas multiply down the tree: 0.5 * 0.5 * 255 is about 64. A group that ignores its parents
    // uses its own alpha alone, hence 128. The last row is the exception: an outer alpha of 0
    // hides the whole subtree, even a group that ignores its parents.
    const Case cases[] = {{1.0f, 0.5f, false, 128}, {0.5f, 0.5f, false, 64}, {0.5f, 0.5f, true, 128}, {0.0f, 1.0f, true, 0}};
    for (const Case& c : cases) {
        Canvas* canvas = MakeCanvas("Canvas");
        RectTransform* outer = MakeRect("Outer", canvas->transform(), {0, 0}, {40, 30});
        outer->gameObject()->AddComponent<CanvasGroup>()->SetAlpha(c.outer);
        RectTransform* inner = MakeRect("Inner", outer, {0, 0}, {40, 30});
        auto* group = inner->gameObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(c.inner);
        group->SetIgnoreParentGroups(c.ignoreParents);
        MakeImage("White", inner, {0, 0}, {10, 10}, Color::White());
        auto frame = Draw();
        Color32 p = frame->GetPixel32(5, 5);
        EXPECT_NEAR(p.r, c.expected, 1) << c.outer << " " << c.inner;
        // The frame stays opaque however transparent the drawn element is.
        EXPECT_EQ(p.a, 255);
        // A canvas left behind would add its white square to the next case's pixel.
        Object::DestroyImmediate(canvas->gameObject());
    }
    // The element's own alpha multiplies too: half red over green.
    Canvas* canvas = MakeCanvas("Canvas");
    MakeImage("Green", canvas->transform(), {0, 0}, {10, 10}, Color::Green());
    MakeImage("Red", canvas->transform(), {0, 0}, {10, 10}, Color(1, 0, 0, 0.5f));
    auto frame = Draw();
    // Red gives 255 * 0.5, about 128, and the green below keeps the remaining 127. The tolerance
    // of 1 allows for either rounding.
    EXPECT_TRUE(Same(frame->GetPixel32(3, 3), Color32(128, 127, 0, 255), 1));
}

TEST_F(CanvasPainterTest, SlicedSpriteKeepsItsCornersAtAnySize) {
    // 8 x 8: 2-pixel corners of four colours, white edges and a grey centre.
    const Color32 corner[4] = {kRed, kGreen, kBlue, Color32(255, 255, 0, 255)};  // bl, br, tl, tr
    // y counts upwards from the bottom row, which is why y < 2 is the bottom and the corner array
    // starts with the lower left.
    auto tex = MakeTexture(8, 8, [&](int x, int y) {
        bool left = x < 2, right = x >= 6, bottom = y < 2, top = y >= 6;
        if (left && bottom) return corner[0];
        if (right && bottom) return corner[1];
        if (left && top) return corner[2];
        if (right && top) return corner[3];
        if (left || right || bottom || top) return kWhite;
        return Color32(128, 128, 128, 255);
    });
    auto sprite = Sprite::Create(tex, Rect(0, 0, 8, 8));
    ASSERT_TRUE(sprite->SetBorder(Vector4(2, 2, 2, 2)));
    // Natural size, stretched both ways, one pixel of middle between the corners, and 3 x 3, which
    // is too small for two 2-pixel corners side by side.
    const Vector2 sizes[] = {{8, 8}, {30, 12}, {5, 20}, {3, 3}};
    for (Vector2 size : sizes) {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* image = MakeImage("Sliced", canvas->transform(), {1, 1}, size, Color::White());
        image->SetSprite(sprite);
        image->SetType(Image::Type::Sliced);
        auto frame = Draw();
        const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
        // For 3 x 3 this gives 3 / 2 = 1, so one pixel per corner is checked and the middle row
        // and column, where the shrunken corners meet, are left out.
        const int bx = std::min(2, w / 2), by = std::min(2, h / 2);  // corners shrink only when they cannot fit
        for (int dy = 0; dy < by; ++dy)
            for (int dx = 0; dx < bx; ++dx) {
                // The image starts at pixel 1, so its last column is 1 + w - 1 = w. That is why
                // the right and top corners count back from w and h while the left and bottom ones
                // count up from 1.
                EXPECT_TRUE(Same(frame->GetPixel32(1 + dx, 1 + dy), corner[0], 2)) << size.x << "x" << size.y;
                EXPECT_TRUE(Same(frame->GetPixel32(w - dx, 1 + dy), corner[1], 2)) << size.x << "x" << size.y;
                EXPECT_TRUE(Same(frame->GetPixel32(1 + dx, h - dy), corner[2], 2)) << size.x << "x" << size.y;
                EXPECT_TRUE(Same(frame->GetPixel32(w - dx, h - dy), corner[3], 2)) << size.x << "x" << size.y;
            }
        // A grey centre exists only when both sides exceed the two corners, 2 + 2 = 4 pixels; the
        // 3 x 3 case has none.
        if (w > 4 && h > 4) {
            EXPECT_TRUE(Same(frame->GetPixel32(1 + w / 2, 1 + h / 2), Color32(128, 128, 128, 255), 2));
        }
        EXPECT_TRUE(Same(frame->GetPixel32(1 + w, 1 + h), kBlack));  // nothing past the rectangle
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasPainterTest, FilledImageAtAQuarter) {
    auto tex = MakeTexture(4, 4, [](int, int) { return kWhite; });
    auto sprite = Sprite::Create(tex, Rect(0, 0, 4, 4));
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        Vector2Int in, out;  // a pixel drawn, a pixel left
        int count;           // pixels of the 20 x 20 image drawn
    };
    // The amount is a share of the method's full sweep, so 0.25 means 90, 45 or 22.5 degrees. A
    // full turn fills 400 / 4 = 100 pixels. The half turn pivots at the middle of the bottom edge
    // and cuts a triangle of 10 * 10 / 2 = 50. The corner sweep reaches 20 * tan(22.5 degrees),
    // about 8.3 pixels, along the top, so 20 * 8.3 / 2 is about 83.
    const Case radial[] = {
        {Image::FillMethod::Radial360, 0, true, {4, 6}, {15, 6}, 100},    // from the bottom, clockwise: bottom left
        {Image::FillMethod::Radial360, 0, false, {15, 6}, {4, 6}, 100},   // counter-clockwise: bottom right
        {Image::FillMethod::Radial360, 2, true, {15, 15}, {4, 15}, 100},  // from the top, clockwise: top right
        {Image::FillMethod::Radial180, 0, true, {2, 3}, {8, 8}, 50},      // a quarter of the half turn from the left
        {Image::FillMethod::Radial90, 0, true, {2, 17}, {17, 2}, 83},     // from the bottom-left corner, starting up
    };
    for (const Case& c : radial) {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* image = MakeImage("Filled", canvas->transform(), {0, 0}, {20, 20}, Color::White());
        image->SetSprite(sprite);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(0.25f);
        auto frame = Draw();
        const std::string what = std::to_string(static_cast<int>(c.method)) + " from " + std::to_string(c.origin);
        // The first two rows swap these two pixels, so a fill that ignored the direction would
        // fail one of them.
        EXPECT_TRUE(Same(frame->GetPixel32(c.in.x, c.in.y), kWhite)) << what;
        EXPECT_TRUE(Same(frame->GetPixel32(c.out.x, c.out.y), kBlack)) << what;
        EXPECT_NEAR(Count(*frame, kWhite), c.count, 6) << what;  // give or take the pixels along a slanted cut
        Object::DestroyImmediate(canvas->gameObject());
    }
    struct Linear {
        Image::FillMethod method;
        int origin;
        int x0, y0, x1, y1;
    };
    // A quarter of 20 pixels is a strip 5 wide, and origin 1 starts it from the right or the top
    // edge.
    const Linear linear[] = {{Image::FillMethod::Horizontal, 0, 0, 0, 5, 20},
                             {Image::FillMethod::Horizontal, 1, 15, 0, 20, 20},
                             {Image::FillMethod::Vertical, 0, 0, 0, 20, 5},
                             {Image::FillMethod::Vertical, 1, 0, 15, 20, 20}};
    for (const Linear& c : linear) {
        Canvas* canvas = MakeCanvas("Canvas");
        Image* image = MakeImage("Filled", canvas->transform(), {0, 0}, {20, 20}, Color::White());
        image->SetSprite(sprite);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillAmount(0.25f);
        auto frame = Draw();
        // The cut falls on a pixel boundary, so unlike the radial cases the count must match
        // without tolerance: 5 * 20 = 100.
        EXPECT_EQ(Count(*frame, kWhite), 100);
        EXPECT_TRUE(Same(frame->GetPixel32(c.x0, c.y0), kWhite));
        // Two opposite corners of the strip, together with the count, fix where it lies.
        EXPECT_TRUE(Same(frame->GetPixel32(c.x1 - 1, c.y1 - 1), kWhite));
        Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(CanvasPainterTest, SpriteRectPreserveAspectAndRawImageUv) {
    // Left half red, right half blue; the sprite is the blue half.
    auto tex = MakeTexture(4, 2, [](int x, int) { return x < 2 ? kRed : kBlue; });
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Half", canvas->transform(), {0, 0}, {10, 10}, Color::White());
    // The rectangle is in texels, so this takes columns 2 and 3 of the texture.
    image->SetSprite(Sprite::Create(tex, Rect(2, 0, 2, 2)));
    Image* wide = MakeImage("Wide", canvas->transform(), {10, 0}, {20, 10}, Color::White());
    wide->SetSprite(Sprite::Create(tex, Rect(0, 0, 4, 2)));
    wide->SetPreserveAspect(true);  // 2:1 sprite in a 2:1 box: fills it
    Image* tall = MakeImage("Tall", canvas->transform(), {30, 0}, {10, 30}, Color::White());
    tall->SetSprite(Sprite::Create(tex, Rect(0, 0, 4, 2)));
    tall->SetPreserveAspect(true);  // 10 x 5, centred by the pivot: y 0 + (30 - 5) * 0 = 0
    RawImage* raw = MakeRect("Raw", canvas->transform(), {0, 20}, {10, 10})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(tex);
    // Unlike the sprite rectangle, this one is in fractions of the texture: 0.5 of 4 texels is the
    // two red columns.
    raw->SetUvRect(Rect(0, 0, 0.5f, 1));  // the red half
    auto frame = Draw();
    // Includes the leftmost column, where sampling past the sprite's edge would mix in the red
    // texel next to it.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_TRUE(Same(frame->GetPixel32(x, y), kBlue));  // only the sprite's texels
    // The wide image spans x 10..30 and changes colour at 20; both samples stay well away from
    // that border.
    EXPECT_TRUE(Same(frame->GetPixel32(11, 5), kRed));
    EXPECT_TRUE(Same(frame->GetPixel32(28, 5), kBlue));
    for (int x = 30; x < 40; ++x) {
        // Not black is enough here, because the row crosses from red to blue. Row 4 drawn and row
        // 5 empty fix the height at 5.
        EXPECT_FALSE(Same(frame->GetPixel32(x, 4), kBlack));  // 10 x 5 at the bottom
        EXPECT_TRUE(Same(frame->GetPixel32(x, 5), kBlack));
    }
    EXPECT_TRUE(Same(frame->GetPixel32(30, 0), kRed));
    EXPECT_TRUE(Same(frame->GetPixel32(5, 25), kRed));
}

TEST_F(CanvasPainterTest, TextDrawsInsideItsRectangleAndIsClippedByIt) {
    std::shared_ptr<Font> font = Font::Default();
    // The font is dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(font) << "the shipped font is missing";
    TextGenerator::Settings settings;
    settings.pixelSize = 10;
    // Two kinds of break at once: the 40-pixel width moves "three" to a new line, and the newline
    // character forces "four" onto its own.
    auto lines = TextGenerator::Lines(*font, "one two three\nfour", 40, settings);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "one two");
    EXPECT_EQ(lines[1], "three");
    EXPECT_EQ(lines[2], "four");
    EXPECT_EQ(TextGenerator::Lines(*font, "abcdefghij", 12, settings).size() > 1, true);  // a long word breaks

    Screen::SetResolution(60, 40);
    Canvas* canvas = MakeCanvas("Canvas");
    struct Case {
        TextAnchor anchor;
        std::string text;
    };
    const Case cases[] = {{TextAnchor::UpperLeft, "Hi"}, {TextAnchor::MiddleCenter, "Hi"}, {TextAnchor::LowerRight, "Hi"},
                          {TextAnchor::UpperLeft, "a long text that wraps and wraps and runs past the bottom edge"}};
    for (const Case& c : cases) {
        // The label covers x 10..40 and y 10..30 of a 60 x 40 screen, leaving empty pixels on all
        // sides where spilled glyphs would be counted.
        RectTransform* rt = MakeRect("Label", canvas->transform(), {10, 10}, {30, 20});
        Text* text = rt->gameObject()->AddComponent<Text>();
        text->SetText(c.text);
        text->SetFontSize(10);
        text->SetAlignment(c.anchor);
        auto frame = Draw();
        // The minimums start beyond the 60 x 40 frame and the maximums below 0, so the first drawn
        // pixel replaces all four.
        int inside = 0, outside = 0, xMin = 99, xMax = -1, yMin = 99, yMax = -1;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 60; ++x) {
                if (Same(frame->GetPixel32(x, y), kBlack)) continue;
                bool in = x >= 10 && x < 40 && y >= 10 && y < 30;
                (in ? inside : outside)++;
                xMin = std::min(xMin, x), xMax = std::max(xMax, x), yMin = std::min(yMin, y), yMax = std::max(yMax, y);
            }
        // Without this, a label that draws nothing would pass the check for pixels outside.
        EXPECT_GT(inside, 10) << c.text;
        EXPECT_EQ(outside, 0) << c.text;
        // The long text shares this anchor but fills the rectangle, so the position is checked for
        // the short text only. y points up, so a top line reaches close to 30.
        if (c.anchor == TextAnchor::UpperLeft && c.text == "Hi") {
            EXPECT_LT(xMin, 14);
            EXPECT_GT(yMax, 25);
        }
        if (c.anchor == TextAnchor::LowerRight) {
            EXPECT_GT(xMax, 35);
            EXPECT_LT(yMin, 15);
        }
        // The rectangle's middle is x = 25, and both bounds keep the text clear of the left and
        // right edges.
        if (c.anchor == TextAnchor::MiddleCenter) {
            EXPECT_GT(xMin, 17);
            EXPECT_LT(xMax, 32);
        }
        // Only the label goes; the canvas is shared by all the cases.
        Object::DestroyImmediate(rt->gameObject());
    }
}

TEST_F(CanvasPainterTest, DrawingChangesNothingAndGivesTheSameBytes) {
    Canvas* canvas = MakeCanvas("Canvas");
    // Partly transparent on purpose: if the second frame were blended over the first, its colour
    // would differ.
    MakeImage("A", canvas->transform(), {2, 2}, {20, 10}, Color(0.2f, 0.4f, 0.6f, 0.7f));
    Text* text = MakeRect("T", canvas->transform(), {0, 0}, {40, 30})->gameObject()->AddComponent<Text>();
    text->SetText("Same");
    // Runs before the capture begins, so only messages from the two Render calls are counted.
    engine_->Step();
    LogCapture log;
    auto first = FrameRenderer::Render()->GetRawTextureData();
    // No Step lies between the two calls, so a difference in the bytes can only come from
    // rendering itself.
    auto second = FrameRenderer::Render()->GetRawTextureData();
    EXPECT_EQ(first, second);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace rendertest

namespace rendertest {
namespace {

TEST_F(CanvasPainterTest, DissolveEdgesRunThroughTheNoiseCellsNotAlongThem) {
    // At half fade about half the image shows; the edge between shown and hidden pixels is a
    // smooth curve, so many of the noise lattice's cells are partly shown (square blocks would
    // show each cell whole or not at all).
    Screen::SetResolution(480, 360);
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Cover", canvas->transform(), {0, 0}, {480, 360}, Color::White());
    auto material = Material::Create(Shader::Find("UI/Dissolve"), "Dissolve");
    struct Case {
        float fade;
        double minShown, maxShown;
    };
    // The ends are strict: fade 0 shows no pixel and fade 1 shows all of them. The half-way range
    // is wide because the noise pattern decides the actual share.
    const Case cases[] = {{0.0f, 0.0, 0.0}, {0.5f, 0.2, 0.8}, {1.0f, 1.0, 1.0}};
    for (const Case& c : cases) {
        material->SetFloat("_FadeAmount", c.fade);
        image->SetMaterial(material);
        auto frame = Draw();
        int shown = 0;
        for (int y = 0; y < 360; ++y)
            for (int x = 0; x < 480; ++x) shown += !Same(frame->GetPixel32(x, y), kBlack);
        const double part = shown / (480.0 * 360.0);
        EXPECT_GE(part, c.minShown) << c.fade;
        EXPECT_LE(part, c.maxShown) << c.fade;
        // At the two ends nothing or everything shows, so there is no edge to examine.
        if (c.fade != 0.5f) continue;
        // Square blocks of 10 x 10 pixels (a 48 x 36 lattice over the image) would each be shown
        // whole or not at all.
        int mixed = 0;
        for (int cy = 0; cy < 36; ++cy)
            for (int cx = 0; cx < 48; ++cx) {
                int on = 0;
                for (int y = cy * 10; y < cy * 10 + 10; ++y)
                    for (int x = cx * 10; x < cx * 10 + 10; ++x) on += !Same(frame->GetPixel32(x, y), kBlack);
                // A cell has 10 * 10 = 100 pixels; 1 to 99 shown ones mean the edge runs through
                // it.
                mixed += on > 0 && on < 100;
            }
        // 48 * 36 / 10 is 172 in integer division, so at least 173 of the 1728 cells must be
        // partly shown.
        EXPECT_GT(mixed, 48 * 36 / 10) << "the edge passes through the cells";
    }
}

}  // namespace
}  // namespace rendertest
