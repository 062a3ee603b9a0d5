/*
 * Checks how gradients and min-max values turn a time, and for the two-valued modes a blend
 * factor, into one colour or number. Colour keys and alpha keys are evaluated separately and then
 * joined. The cases are small enough to work out by hand and need no running engine.
 */
#include <gtest/gtest.h>

#include "engine/effects/Gradient.h"
#include "engine/effects/MinMaxCurve.h"
#include "engine/effects/MinMaxGradient.h"

namespace {

using namespace engine;

TEST(Gradient, BlendFixedAndSeparateAlpha) {
    Gradient g({{Color::Red(), 0.25f}, {Color::Blue(), 0.75f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Case {
        float t;
        Color blend, fixed;
    };
    // At 0.5 Blend is halfway between the colour keys at 0.25 and 0.75, and the alpha has fallen
    // from 1 to 0.5. Fixed takes the next key at or after the time instead: blue from 0.75 and
    // alpha 0 from 1.
    for (const Case& c : std::vector<Case>{{0.0f, {1, 0, 0, 1}, {1, 0, 0, 1}},
                                           {0.5f, {0.5f, 0, 0.5f, 0.5f}, {0, 0, 1, 0}},
                                           {0.75f, {0, 0, 1, 0.25f}, {0, 0, 1, 0}},
                                           {1.0f, {0, 0, 1, 0}, {0, 0, 1, 0}}}) {
        g.mode = GradientMode::Blend;
        EXPECT_EQ(g.Evaluate(c.t), c.blend) << c.t;
        g.mode = GradientMode::Fixed;
        EXPECT_EQ(g.Evaluate(c.t), c.fixed) << c.t;
    }
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());
    Gradient ends;
    ends.SetLastColor(Color(0, 1, 0, 0.5f));
    EXPECT_EQ(ends.Evaluate(0.0f), Color::White());
    EXPECT_EQ(ends.Evaluate(1.0f), Color(0, 1, 0, 0.5f));
}

TEST(MinMax, EveryModeReadsItsValue) {
    AnimationCurve up = AnimationCurve::Linear(0, 0, 1, 1);
    AnimationCurve down = AnimationCurve::Linear(0, 1, 1, 0);
    EXPECT_FLOAT_EQ(MinMaxCurve(3.0f).Evaluate(0.7f, 0.1f), 3.0f);
    EXPECT_FLOAT_EQ(MinMaxCurve(2.0f, 4.0f).Evaluate(0.7f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(MinMaxCurve(2.0f, up).Evaluate(0.5f), 1.0f);
    // At time 0.25 the curves read 0.25 and 0.75. The factor 1 picks the second, and the
    // multiplier 2 makes it 1.5.
    EXPECT_FLOAT_EQ(MinMaxCurve(2.0f, up, down).Evaluate(0.25f, 1.0f), 1.5f);
    // Two equal constants count as one.
    EXPECT_TRUE(MinMaxCurve(5.0f, 5.0f).IsConstant());
    EXPECT_FALSE(MinMaxCurve(2.0f, up).IsConstant());

    EXPECT_EQ(MinMaxGradient(Color::Red()).Evaluate(0.5f, 0.9f), Color::Red());
    EXPECT_EQ(MinMaxGradient(Color::Black(), Color::White()).Evaluate(0.0f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    Gradient g = Gradient::TwoColors(Color::Red(), Color::Blue());
    EXPECT_EQ(MinMaxGradient(g).Evaluate(1.0f), Color::Blue());
    EXPECT_EQ(MinMaxGradient(g, Gradient::TwoColors(Color::Blue(), Color::Blue())).Evaluate(0.0f, 1.0f), Color::Blue());
    MinMaxGradient start = Color::Red();
    start.SetColor(Color(0, 1, 0, 0.3f));
    EXPECT_EQ(start.color(), Color(0, 1, 0, 0.3f));
}

}  // namespace
