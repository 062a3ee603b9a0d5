// A UI text's best fit: the largest size in range that fits its rectangle, words kept whole,
// clipped at the minimum when nothing fits, and the fixed size when best fit is off.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Font.h"
#include "engine/render/TextGenerator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// Each test runs in an engine of its own. The tests compare what a text reports about its fit with
// TextGenerator, asked directly with the same rectangle and alignment.
class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override { engine_ = std::make_unique<Engine>(); }
    void TearDown() override { engine_.reset(); }

    static Text* MakeText(const std::string& value, float width, float height, TextAnchor anchor) {
        RectTransform* rect = RectTransform::Create("Label");
        rect->SetSizeDelta(Vector2(width, height));
        Text* text = rect->gameObject()->AddComponent<Text>();
        text->SetText(value);
        text->SetAlignment(anchor);
        return text;
    }
    // Asks whether the text would fit at a given size without changing the text, so a test can
    // probe sizes that best fit did not choose.
    static bool FitsAt(Text& text, int size) {
        const Rect r = text.rectTransform()->rect();
        return TextGenerator::Fits(*Font::Default(), text.text(), r.width, r.height,
                                   TextGenerator::Anchored(text.alignment(), size));
    }

    std::unique_ptr<Engine> engine_;
};

TEST_F(TextFitTest, BestFitTakesTheLargestSizeThatFits) {
    ASSERT_TRUE(Font::Default()) << "the shipped font is missing";
    struct Case {
        const char* name;
        std::string text;
        float width, height;
        int minSize, maxSize;
        bool fits;      // at the chosen size
        bool atMax;     // the chosen size is the maximum
        bool atMin;     // the chosen size is the minimum
    };
    // The last case has its bounds crossed: the minimum 30 wins over the maximum 20, so the size
    // is 30 and counts as both limits. The checks below therefore take the larger of the two as
    // the upper bound.
    const Case cases[] = {
        {"short text, large box", "Hi", 400, 200, 10, 60, true, true, false},
        {"empty text", "", 100, 20, 10, 60, true, true, false},
        {"wraps to three lines", "The camera is off today", 300, 150, 10, 80, true, false, false},
        {"a line break of its own", "one\ntwo\nthree\nfour", 400, 120, 10, 80, true, false, false},
        {"a long word is not broken", "Einstellungen", 200, 400, 10, 80, true, false, false},
        {"nothing fits: the minimum", "far too much text for so small a box", 60, 12, 10, 40, false, false, true},
        {"maximum below minimum", "Hi", 400, 200, 30, 20, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Text* text = MakeText(c.text, c.width, c.height, TextAnchor::MiddleCenter);
        text->SetResizeTextForBestFit(true);
        text->SetResizeTextMinSize(c.minSize);
        text->SetResizeTextMaxSize(c.maxSize);
        const Text::Fit fit = text->LaidOut();
        EXPECT_EQ(fit.size, text->fitSize());
        EXPECT_EQ(fit.fits, text->fits());
        EXPECT_EQ(fit.fits, c.fits);
        EXPECT_GE(fit.size, c.minSize);
        EXPECT_LE(fit.size, std::max(c.minSize, c.maxSize));
        EXPECT_EQ(fit.size == std::max(c.minSize, c.maxSize), c.atMax);
        // When nothing fits, as in the 60 by 12 box, the size is still the minimum, 10; only the
        // fits flag tells this from a real fit at the minimum.
        EXPECT_EQ(fit.size == c.minSize, c.atMin);
        // The largest: one size more would not fit.
        if (fit.fits && !c.atMax) {
            EXPECT_FALSE(FitsAt(*text, fit.size + 1));
        }
        // Removed at once and not left to a later frame, because this loop never steps the engine.
        Object::DestroyImmediate(text->gameObject());
    }
}

// Broken into pieces, the word would satisfy both width and height at 80, yet Fits refuses it.
// Best fit must therefore go down until the word stays on one line.
TEST_F(TextFitTest, AWordWiderThanTheBoxDoesNotFitThoughItsPiecesWould) {
    ASSERT_TRUE(Font::Default());
    Text* text = MakeText("Einstellungen", 200, 400, TextAnchor::UpperLeft);
    // At 80 the word breaks into lines that each fit the width and together the height.
    EXPECT_GT(TextGenerator::Lines(*Font::Default(), "Einstellungen", 200, TextGenerator::Anchored(TextAnchor::UpperLeft, 80))
                  .size(),
              1u);
    EXPECT_FALSE(FitsAt(*text, 80));
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(80);
    EXPECT_EQ(TextGenerator::Lines(*Font::Default(), "Einstellungen", 200,
                                   TextGenerator::Anchored(TextAnchor::UpperLeft, text->fitSize()))
                  .size(),
              1u);
}

TEST_F(TextFitTest, WithoutBestFitTheFontSizeStandsAndMayNotFit) {
    ASSERT_TRUE(Font::Default());
    Text* text = MakeText("a text of many words that runs past the bottom of its box", 120, 40, TextAnchor::UpperLeft);
    text->SetFontSize(20);
    // These bounds are set while best fit is off and must have no effect yet: the size stays 20,
    // although that is above the maximum of 8.
    text->SetResizeTextMinSize(4);
    text->SetResizeTextMaxSize(8);
    EXPECT_EQ(text->fitSize(), 20);
    EXPECT_FALSE(text->fits());
    // The same text and box now obey the bounds, so the size drops from 20 to at most 8 and the
    // words fit.
    text->SetResizeTextForBestFit(true);
    EXPECT_LE(text->fitSize(), 8);
    EXPECT_TRUE(text->fits());
}

}  // namespace
